// The maintainers' tool: the version record and the error mark, with the store's master key.
// Changes the version record, so CTest runs it under the resource lock hosted_version_record.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { client, ownerView, removeRecord, storeEnv } from './store.mjs';

const store = client();
const adminScript = fileURLToPath(new URL('../../scripts/cloud-admin.sh', import.meta.url));
const admin = (...args) => spawnSync(adminScript, [storeEnv.data_dir, ...args], { encoding: 'utf8' });

async function versionRecord(player) {
  const { body } = await store.find('VersionController', player.session, { limit: 1, order: 'createdAt' });
  const { Tindrel1EXVersion, Tindrel1EXLowVersion, Tindrel1EXForceVersion, PaihangNums } = body.results[0];
  return [Tindrel1EXVersion, Tindrel1EXLowVersion, Tindrel1EXForceVersion, PaihangNums];
}

after(() => admin('set-version', '35', '35', '35', '10'));

test('set-version writes the record players read; bad numbers change nothing', async () => {
  const player = await store.signUp();
  const set = admin('set-version', '40', '36', '37', '5');
  assert.equal(set.status, 0, set.stderr);
  assert.deepEqual(await versionRecord(player), [40, 36, 37, 5]);
  for (const args of [['41', '36', '37'], ['41', 'x', '37', '5'], ['41', '36', '37', '5.5']]) {
    const refused = admin('set-version', ...args);
    assert.notEqual(refused.status, 0, args.join(' '));
    assert.match(refused.stderr, /cloud-admin:/);
  }
  assert.deepEqual(await versionRecord(player), [40, 36, 37, 5]);
  const { body } = await store.find('VersionController', player.session);
  assert.equal(body.results.length, 1, 'one version record');
});

test('mark-error finds the record by nickname or id; the player cannot take the mark off', async () => {
  const player = await store.signUp();
  const created = await store.request('POST', '/classes/Tindrel1EX', {
    session: player.session, body: { UserID: player.id, UserName: player.nickname, Version: 35, Error: 0 },
  });
  const path = `/classes/Tindrel1EX/${created.body.objectId}`;

  const byName = admin('mark-error', player.nickname, '2');
  assert.equal(byName.status, 0, byName.stderr);
  assert.equal((await ownerView(store, 'Tindrel1EX', created.body.objectId, player)).Error, 2);
  const undo = await store.request('PUT', path, { session: player.session, body: { Error: 0 } });
  assert.ok(undo.status >= 400);
  assert.equal((await ownerView(store, 'Tindrel1EX', created.body.objectId, player)).Error, 2);

  for (const who of [created.body.objectId, player.id]) {
    const cleared = admin('mark-error', who, '0');
    assert.equal(cleared.status, 0, cleared.stderr);
    assert.equal((await ownerView(store, 'Tindrel1EX', created.body.objectId, player)).Error, 0);
    admin('mark-error', who, '1');
  }
  const unknown = admin('mark-error', `nobody-${player.nickname}`, '2');
  assert.notEqual(unknown.status, 0);
  assert.match(unknown.stderr, /no remake record/);
  await removeRecord(store, 'Tindrel1EX', created.body.objectId);
});
