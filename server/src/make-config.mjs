// Makes DATA_DIR/config.json when missing; prints the database password for the cluster's set-up
// on standard output only when asked with --database-password (the script passes it to initdb
// through an owner-only file, never on a command line).
import { resolve } from 'node:path';
import { ensureConfig } from './config.mjs';

const [dataDir, option] = process.argv.slice(2);
if (!dataDir) {
  console.error('usage: node src/make-config.mjs DATA_DIR [--database-password]');
  process.exit(2);
}
const config = ensureConfig(resolve(dataDir));
if (option === '--database-password') process.stdout.write(config.database.password);
