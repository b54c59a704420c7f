// The store's own configuration, kept in DATA_DIR/config.json (owner-only): the application id,
// the master and maintenance keys and the database account. Made once, at the first start; the
// keys never leave this file except into the server process and the maintainers' tool.
import { randomBytes } from 'node:crypto';
import { existsSync, readFileSync, writeFileSync, renameSync, chmodSync } from 'node:fs';
import { join } from 'node:path';

export const APP_ID = 'tindrel';

export function configPath(dataDir) {
  return join(dataDir, 'config.json');
}

export function readConfig(dataDir) {
  return JSON.parse(readFileSync(configPath(dataDir), 'utf8'));
}

// Makes the configuration when it is missing; returns it.
export function ensureConfig(dataDir) {
  const file = configPath(dataDir);
  if (existsSync(file)) {
    chmodSync(file, 0o600);
    return readConfig(dataDir);
  }
  const secret = () => randomBytes(32).toString('hex');
  const config = {
    appId: APP_ID,
    masterKey: secret(),
    maintenanceKey: secret(),
    database: { user: 'tindrel', password: secret(), name: 'tindrel' },
  };
  const temporary = `${file}.tmp-${process.pid}`;
  writeFileSync(temporary, JSON.stringify(config, null, 2) + '\n', { mode: 0o600 });
  renameSync(temporary, file);
  return config;
}

export function databaseUri(config, port) {
  const { user, password, name } = config.database;
  return `postgres://${encodeURIComponent(user)}:${encodeURIComponent(password)}@127.0.0.1:${port}/${name}`;
}

// "key=value" lines, as server.env and pg.env hold them.
export function readEnvFile(file) {
  const values = {};
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    const at = line.indexOf('=');
    if (at > 0) values[line.slice(0, at)] = line.slice(at + 1);
  }
  return values;
}
