// Growing past one machine: a second Parse Server process on the same database serves the same
// store. A record saved through one is read, ranked and updated through the other.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { readConfig } from '../src/config.mjs';
import { masterHeaders } from '../src/version-record.mjs';
import { client, storeEnv } from './store.mjs';

const freePort = () => new Promise((resolve) => {
  const probe = createServer().listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

let second;
let secondUrl;
let scratch;

// The store is shared with other tests: this test's records carry the error mark 1, so the
// game's ranking never lists them, and they are taken out again (also those of an earlier run
// that stopped half-way).
async function removeScaleRecords() {
  const headers = masterHeaders(readConfig(storeEnv.data_dir));
  const where = encodeURIComponent(JSON.stringify({ UserName: { $regex: '^scale-' } }));
  const { results } = await (await fetch(`${storeEnv.url}/classes/Tindrel1EX?where=${where}&limit=1000`, { headers })).json();
  for (const { objectId } of results) {
    await fetch(`${storeEnv.url}/classes/Tindrel1EX/${objectId}`, { method: 'DELETE', headers });
  }
}

before(async () => {
  await removeScaleRecords();
  scratch = mkdtempSync(join(tmpdir(), 'tindrel-second-parse-'));
  const ready = join(scratch, 'ready');
  const port = await freePort();
  second = spawn(process.execPath, ['src/start.mjs', storeEnv.data_dir, '--port', String(port),
    '--pg-port', storeEnv.pg_port, '--ready-file', ready], { cwd: new URL('..', import.meta.url), stdio: 'ignore' });
  const exited = new Promise((resolve) => second.once('exit', resolve));
  for (let i = 0; i < 300 && !existsSync(ready); i++) {
    if (second.exitCode !== null) break;
    await sleep(100);
  }
  assert.ok(existsSync(ready), 'the second Parse Server did not start');
  secondUrl = `http://127.0.0.1:${port}/parse`;
  second.exited = exited;
});

after(async () => {
  await removeScaleRecords();
  if (second && second.exitCode === null) {
    second.kill('SIGTERM');
    await second.exited;
  }
  rmSync(scratch, { recursive: true, force: true });
});

test('a record saved through one server is read, ranked and updated through the other', async () => {
  const first = client();
  const other = client(secondUrl);
  assert.notEqual(secondUrl, storeEnv.url);

  const player = await first.signUp('scale');
  const top = Date.now() * 1000;  // above every record of this and earlier runs
  const created = await first.request('POST', '/classes/Tindrel1EX', {
    session: player.session,
    body: { UserID: player.id, UserName: player.nickname, Population: top, LinkTimes: 1, Version: 40, Error: 1 },
  });
  assert.equal(created.status, 201, JSON.stringify(created.body));

  // The session made through the first server is good on the second. The ranking's query as the
  // game's client makes it, over the marked records (records without "Population" would sort
  // first in PostgreSQL's descending order).
  const ranking = await other.find('Tindrel1EX', player.session, {
    where: { Version: { $gt: 30 }, Population: { $exists: true }, Error: 1 },
    order: '-Population,createdAt', limit: 3, keys: 'UserName,Population,TotalArea,LinkTimes,Days,Version',
  });
  assert.equal(ranking.status, 200, JSON.stringify(ranking.body));
  assert.equal(ranking.body.results[0].UserName, player.nickname);
  assert.equal(ranking.body.results[0].Population, top);

  const login = await other.request('POST', '/login', {
    body: { username: player.nickname, password: `pw-${player.nickname}` },
  });
  assert.equal(login.status, 200);
  const updated = await other.request('PUT', `/classes/Tindrel1EX/${created.body.objectId}`, {
    session: login.body.sessionToken, body: { LinkTimes: { __op: 'Increment', amount: 2 } },
  });
  assert.equal(updated.status, 200, JSON.stringify(updated.body));
  const seen = await first.request('GET', `/classes/Tindrel1EX/${created.body.objectId}`, { session: player.session });
  assert.equal(seen.body.LinkTimes, 3);

  // The access rules hold on the second server too.
  const intruder = await other.signUp('scale');
  const refused = await other.request('PUT', `/classes/Tindrel1EX/${created.body.objectId}`, {
    session: intruder.session, body: { Population: 1 },
  });
  assert.ok(refused.status >= 400);
});
