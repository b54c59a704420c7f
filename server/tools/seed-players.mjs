// Fills the store in DATA_DIR with N made-up remake player records ("Tindrel1EX"), straight into
// PostgreSQL, for benchmarks of the ranking query. Their values spread as the embedded store's
// benchmark spreads them: versions 28 to 36, error marks 0 (six in ten), 1 or 2, or none. Running it again with the same N adds nothing;
// --remove takes the made-up records out again. Records are readable by all, writable by no player.
//   node tools/seed-players.mjs DATA_DIR N
//   node tools/seed-players.mjs DATA_DIR --remove
import { spawnSync } from 'node:child_process';
import { join, resolve } from 'node:path';
import { readConfig, readEnvFile } from '../src/config.mjs';

const [dataArg, what] = process.argv.slice(2);
if (!dataArg || !(what === '--remove' || /^\d+$/.test(what ?? ''))) {
  console.error('usage: node tools/seed-players.mjs DATA_DIR N | --remove');
  process.exit(2);
}
const dataDir = resolve(dataArg);
const { database } = readConfig(dataDir);
const { pg_port: port } = readEnvFile(join(dataDir, 'server.env'));

// Made-up records have ids "s" + 9 hex digits and UserID "seed-<n>"; Parse's own ids never
// collide with the UserID form, and the ids are checked on conflict.
const seed = `
INSERT INTO "Tindrel1EX" ("objectId", "createdAt", "updatedAt", "UserID", "UserName", "Population",
                          "LinkTimes", "Days", "Version", "TotalArea", "Error", "_rperm", "_wperm")
SELECT 's' || lpad(to_hex(n), 9, '0'), now(), now(), 'seed-' || n, '玩家' || n,
       (n * 7919) % 200000, n % 500, n % 300, 28 + (n * 31) % 9, (n * 104729) % 5000000,
       CASE WHEN (n * 17) % 10 < 6 THEN 0 WHEN (n * 17) % 10 < 8 THEN 1 + (n * 17) % 10 % 2 END,
       '{*}', '{}'
FROM generate_series(1::bigint, :count) AS n
ON CONFLICT ("objectId") DO NOTHING;
ANALYZE "Tindrel1EX";
SELECT count(*) AS records FROM "Tindrel1EX";`;
const remove = `
DELETE FROM "Tindrel1EX" WHERE "UserID" LIKE 'seed-%' AND "objectId" ~ '^s[0-9a-f]{9}$';
ANALYZE "Tindrel1EX";
SELECT count(*) AS records FROM "Tindrel1EX";`;

const args = ['-h', '127.0.0.1', '-p', port, '-U', database.user, '-d', database.name,
  '-v', 'ON_ERROR_STOP=1', '-qAt'];
if (what !== '--remove') args.push('-v', `count=${what}`);
const run = spawnSync('psql', args, {
  input: what === '--remove' ? remove : seed,
  env: { ...process.env, PGPASSWORD: database.password },
  encoding: 'utf8',
});
if (run.status !== 0) {
  console.error(`seed-players: ${run.error?.message ?? run.stderr.trim()}`);
  process.exit(1);
}
console.log(`"Tindrel1EX" now holds ${run.stdout.trim()} records`);
