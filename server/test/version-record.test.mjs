// The version record: seeded at the first start, readable by signed-in players only, written by
// the maintainers' tool only.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { client } from './store.mjs';

const store = client();

test('a signed-in player reads the version record', async () => {
  const player = await store.signUp();
  const { status, body } = await store.find('VersionController', player.session, { limit: 1 });
  assert.equal(status, 200);
  assert.equal(body.results.length, 1);
  for (const key of ['Tindrel1EXVersion', 'Tindrel1EXLowVersion', 'Tindrel1EXForceVersion', 'PaihangNums']) {
    assert.equal(typeof body.results[0][key], 'number', key);
  }
});

test('without a session the version record is refused', async () => {
  const { status, body } = await store.find('VersionController');
  assert.ok(status >= 400, String(status));
  assert.equal(body.code, 101);
});

test('a player cannot create, change or delete the version record', async () => {
  const player = await store.signUp();
  const before = (await store.find('VersionController', player.session)).body.results;
  const [record] = before;
  const attempts = [
    ['POST', '/classes/VersionController', { Tindrel1EXVersion: 1 }],
    ['PUT', `/classes/VersionController/${record.objectId}`, { Tindrel1EXForceVersion: 0 }],
    ['DELETE', `/classes/VersionController/${record.objectId}`, undefined],
  ];
  for (const [method, path, body] of attempts) {
    const answer = await store.request(method, path, { session: player.session, body });
    assert.notEqual(answer.status, 200, `${method} ${path}`);
    assert.notEqual(answer.status, 201, `${method} ${path}`);
  }
  const after = (await store.find('VersionController', player.session)).body.results;
  assert.deepEqual(after, before);
});
