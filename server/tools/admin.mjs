// The maintainers' tool, with the master key from the store's own configuration (DATA_DIR).
//   node tools/admin.mjs DATA_DIR set-version NEWEST LOWEST FORCED RANKING_SIZE
//   node tools/admin.mjs DATA_DIR mark-error NICKNAME_OR_OBJECT_ID N
// mark-error finds the remake record ("Tindrel1EX") by its object id, its account's id, or the
// account's nickname, and sets its error mark "Error" to N (2 bars that account from saving).
import { resolve, join } from 'node:path';
import { readConfig, readEnvFile } from '../src/config.mjs';
import { masterHeaders, writeVersionRecord } from '../src/version-record.mjs';

function fail(message) {
  console.error(`cloud-admin: ${message}`);
  process.exit(1);
}

function wholeNumber(text, name) {
  if (!/^-?\d+$/.test(text ?? '')) fail(`${name} must be a whole number, not "${text ?? ''}"`);
  return Number(text);
}

const [dataArg, command, ...args] = process.argv.slice(2);
if (!dataArg || !command) fail('usage: admin.mjs DATA_DIR set-version NEWEST LOWEST FORCED RANKING_SIZE | mark-error NICKNAME_OR_OBJECT_ID N');
const dataDir = resolve(dataArg);
const config = readConfig(dataDir);
const { url } = readEnvFile(join(dataDir, 'server.env'));

async function call(method, path, { query, body } = {}) {
  const address = new URL(`${url}${path}`);
  for (const [key, value] of Object.entries(query ?? {})) address.searchParams.set(key, JSON.stringify(value));
  const response = await fetch(address, {
    method, headers: masterHeaders(config), body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok) fail(`${method} ${path}: ${answer.code ?? response.status} ${answer.error ?? ''}`);
  return answer;
}

async function findRecord(who) {
  const byRecord = await call('GET', '/classes/Tindrel1EX', { query: { where: { objectId: who }, limit: 1 } });
  if (byRecord.results.length) return byRecord.results[0];
  const users = await call('GET', '/users', {
    query: { where: { $or: [{ objectId: who }, { nickname: who }, { username: who }] }, limit: 2 },
  });
  if (users.results.length > 1) fail(`"${who}" names more than one account; give the account's object id`);
  const userId = users.results[0]?.objectId ?? who;
  const byUser = await call('GET', '/classes/Tindrel1EX', { query: { where: { UserID: userId }, limit: 1 } });
  return byUser.results[0] ?? null;
}

if (command === 'set-version') {
  if (args.length !== 4) fail('set-version NEWEST LOWEST FORCED RANKING_SIZE');
  const [newest, lowest, forced, ranking] = args.map((a, i) => wholeNumber(a, ['NEWEST', 'LOWEST', 'FORCED', 'RANKING_SIZE'][i]));
  await writeVersionRecord(url, config, {
    Tindrel1EXVersion: newest, Tindrel1EXLowVersion: lowest, Tindrel1EXForceVersion: forced, PaihangNums: ranking,
  });
  console.log(`version record: newest ${newest}, lowest ${lowest}, forced ${forced}, ranking ${ranking} rows`);
} else if (command === 'mark-error') {
  if (args.length !== 2) fail('mark-error NICKNAME_OR_OBJECT_ID N');
  const mark = wholeNumber(args[1], 'N');
  const record = await findRecord(args[0]);
  if (!record) fail(`no remake record for "${args[0]}"`);
  await call('PUT', `/classes/Tindrel1EX/${record.objectId}`, { body: { Error: mark } });
  console.log(`record ${record.objectId} (${record.UserName ?? ''}): Error = ${mark}`);
} else {
  fail(`unknown command "${command}"`);
}
