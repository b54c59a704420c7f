// Starts one Parse Server process of the store in DATA_DIR, on 127.0.0.1 only. Several processes
// may serve one database.
// Usage: node src/start.mjs DATA_DIR --port N --pg-port N [--seed] [--ready-file FILE] [--test-classes]
//   --seed          make the version record when the store holds none
//   --ready-file    made once the server answers (it also prints "ready URL")
//   --test-classes  also serve the class the clients' rule suites use (test stores only)
import { writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { join, resolve } from 'node:path';

import { databaseUri, readConfig } from './config.mjs';
import { PLAYER_CLASSES, schema, TEST_CLASS } from './schema.mjs';
import { batchGuard, RATE_LIMITS } from './sign-in-limits.mjs';
import { defineTriggers } from './triggers.mjs';
import { seedVersionRecord } from './version-record.mjs';

const { positionals, values } = parseArgs({
  allowPositionals: true,
  options: {
    port: { type: 'string' },
    'pg-port': { type: 'string' },
    seed: { type: 'boolean', default: false },
    'ready-file': { type: 'string' },
    'test-classes': { type: 'boolean', default: false },
  },
});
if (positionals.length !== 1 || !values.port || !values['pg-port']) {
  console.error('usage: node src/start.mjs DATA_DIR --port N --pg-port N [--seed] [--ready-file FILE] [--test-classes]');
  process.exit(2);
}
const dataDir = resolve(positionals[0]);
const config = readConfig(dataDir);
const host = '127.0.0.1';
const port = Number(values.port);
const serverURL = `http://${host}:${port}/parse`;
const testClasses = values['test-classes'];
const mountPath = '/parse';
const maxUploadSize = 20 * 1024 * 1024;

// Loaded, Parse Server opens its default log files (logs/ in the working folder) before it reads
// logsFolder: that default must name the store's own folder first.
process.env.PARSE_SERVER_LOGS_FOLDER = join(dataDir, 'logs');
const { default: ParseServerModule } = await import('parse-server');
const { default: ParseConfigModule } = await import('parse-server/lib/Config.js');
const { ParseServer } = ParseServerModule;
const ParseConfig = ParseConfigModule.default ?? ParseConfigModule;
const options = {
  appId: config.appId,
  masterKey: config.masterKey,
  maintenanceKey: config.maintenanceKey,
  masterKeyIps: ['127.0.0.1', '::1'],
  databaseURI: databaseUri(config, Number(values['pg-port'])),
  serverURL,
  port,
  host,
  mountPath,
  maxUploadSize: `${maxUploadSize / 1024 / 1024}mb`,
  // Players come through a proxy on this machine, which names them in X-Forwarded-For.
  trustProxy: 'loopback',
  rateLimit: RATE_LIMITS,
  middleware: batchGuard(mountPath, maxUploadSize),
  cloud: () => defineTriggers(global.Parse, { testClasses }),
  schema,
  allowClientClassCreation: false,
  enableAnonymousUsers: false,
  enableInsecureAuthAdapters: false,
  encodeParseObjectInCloudFunction: true,
  enforcePrivateUsers: true,
  fileUpload: { enableForPublic: false, enableForAnonymousUser: false, enableForAuthenticatedUser: false },
  logsFolder: join(dataDir, 'logs'),
  logLevel: 'warn',
  verbose: false,
  mountGraphQL: false,
  mountPlayground: false,
};
const server = new ParseServer(options);

async function openTestClass() {
  const { className, fields, classLevelPermissions } = TEST_CLASS;
  const schemas = await ParseConfig.get(config.appId).database.loadSchema({ clearCache: true });
  if (await schemas.hasClass(className)) {
    const existing = (await schemas.getOneSchema(className)).fields;
    for (const [name, type] of Object.entries(fields)) {
      if (!existing[name]) await schemas.enforceFieldExists(className, name, type);
    }
    await schemas.setPermissions(className, classLevelPermissions, (await schemas.getOneSchema(className)).fields);
  } else {
    await schemas.addClassIfNotExists(className, fields, classLevelPermissions);
  }
}

// One record per account in each player class and one account per nickname, held by the
// database itself: two devices creating at once cannot both pass the triggers' checks.
async function ensureUniqueKeys() {
  const { adapter } = ParseConfig.get(config.appId).database;
  const unique = [...PLAYER_CLASSES.map((className) => [className, 'UserID']), ['_User', 'nickname']];
  for (const [className, key] of unique) {
    try {
      await adapter.ensureUniqueness(className, {}, [key]);
    } catch (error) {
      // Records made before the rule: the maintainers merge them; the triggers still refuse more.
      console.error(`Parse Server: "${key}" of ${className} is not unique yet (${error.message}); `
        + `the maintainers remove the extra ones with the master key`);
    }
  }
}

async function main() {
  await server.startApp(options);
  await ensureUniqueKeys();
  if (testClasses) await openTestClass();
  server.server.on('error', (error) => {
    console.error(`Parse Server: ${error.message}`);
    process.exit(1);
  });
  if (values.seed) await seedVersionRecord(serverURL, config);
  if (values['ready-file']) writeFileSync(values['ready-file'], `${serverURL}\n`);
  console.log(`ready ${serverURL}`);
}

for (const signal of ['SIGTERM', 'SIGINT']) {
  process.on(signal, async () => {
    try {
      await server.handleShutdown();
    } finally {
      process.exit(0);
    }
  });
}

main().catch((error) => {
  console.error(`Parse Server did not start: ${error.message}`);
  process.exit(1);
});
