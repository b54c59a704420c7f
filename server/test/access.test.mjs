// The access rules the server enforces, whatever a client sends: each forbidden thing is tried
// by a second account or without a session, and must be refused with nothing changed.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { client, masterView, ownerView, removeRecord, requestAlone, storeEnv } from './store.mjs';

const store = client();
const SLOT_KEYS = ['Cloud1', 'Cloud1Detail', 'Cloud2', 'Cloud2Detail', 'CloudTime'];

const remakeRecord = (owner) => ({
  UserID: owner.id, UserName: owner.nickname, Population: 25, LinkTimes: 1, Days: 3,
  Version: 35, TotalArea: 9000, Error: 0,
  Cloud1: 'save text', Cloud1Detail: '时间：…', CloudTime: { __type: 'Date', iso: '2026-12-29T10:00:00.000Z' },
});
const classicRecord = (owner) => ({
  UserID: owner.id, UserName: owner.nickname, Population: 40, LinkTimes: 1, Version: 0, TotalArea: 500,
});
const RECORDS = { Tindrel1EX: remakeRecord, Tindrel1: classicRecord };

// The store is shared with other tests: each record made here is taken out again.
const made = [];
after(async () => {
  for (const { className, id } of made) await removeRecord(store, className, id);
});

async function createRecord(className, owner) {
  const { status, body } = await store.request('POST', `/classes/${className}`, {
    session: owner.session, body: RECORDS[className](owner),
  });
  assert.equal(status, 201, JSON.stringify(body));
  made.push({ className, id: body.objectId, owner });
  return body.objectId;
}

function assertRefused(answer, what) {
  assert.ok(answer.status >= 400, `${what} was accepted: ${answer.status} ${JSON.stringify(answer.body)}`);
}

for (const className of Object.keys(RECORDS)) {
  test(`${className}: the record is the creating account's, readable by all`, async () => {
    const owner = await store.signUp();
    const other = await store.signUp();
    const id = await createRecord(className, owner);
    const seen = await ownerView(store, className, id, owner);
    assert.equal(seen.UserID, owner.id);
    assert.deepEqual(seen.ACL, { '*': { read: true }, [owner.id]: { read: true, write: true } });
    assert.equal(seen.owner, undefined, 'the owner pointer is shown to no one');
    const { body } = await store.find(className, other.session, { where: { UserID: owner.id } });
    assert.equal(body.results.length, 1);
    assert.equal(body.results[0].Population, RECORDS[className](owner).Population);
  });

  test(`${className}: another account or no session cannot change it, and no player deletes it`, async () => {
    const owner = await store.signUp();
    const other = await store.signUp();
    const id = await createRecord(className, owner);
    const before = await masterView(store, className, id);
    const path = `/classes/${className}/${id}`;
    const attempts = [
      ['update by another account', 'PUT', other.session, { Population: 1 }],
      ['increment by another account', 'PUT', other.session, { LinkTimes: { __op: 'Increment', amount: 100 } }],
      ['ACL taken over by another account', 'PUT', other.session, { ACL: { '*': { read: true, write: true } } }],
      ['delete by another account', 'DELETE', other.session, undefined],
      ['delete by the owner', 'DELETE', owner.session, undefined],
      ['update without a session', 'PUT', undefined, { Population: 1 }],
      ['delete without a session', 'DELETE', undefined, undefined],
      ['update with a made-up session', 'PUT', 'r:0123456789abcdef0123456789abcdef', { Population: 1 }],
    ];
    for (const [what, method, session, body] of attempts) {
      assertRefused(await store.request(method, path, { session, body }), what);
    }
    for (const [who, session] of [['another account', other.session], ['the owner', owner.session]]) {
      const batch = await store.request('POST', '/batch', {
        session,
        body: { requests: [{ method: 'PUT', path: `/parse${path}`, body: { Population: 2 } },
          { method: 'DELETE', path: `/parse${path}` }] },
      });
      const refused = who === 'the owner' ? batch.body.slice?.(1) : batch.body;
      assert.ok(refused?.every?.((r) => r.error) ?? batch.status >= 400, `batch by ${who}: ${JSON.stringify(batch.body)}`);
      if (who === 'the owner') before.Population = 2;
    }
    const after = await masterView(store, className, id);
    assert.deepEqual({ ...after, updatedAt: undefined }, { ...before, updatedAt: undefined });
  });

  test(`${className}: one record per account, also when two devices create at once`, async () => {
    const owner = await store.signUp();
    const id = await createRecord(className, owner);
    const second = await store.request('POST', `/classes/${className}`, {
      session: owner.session, body: { ...RECORDS[className](owner), Population: 1 },
    });
    assertRefused(second, 'a second record');
    const { body: mine } = await store.find(className, owner.session, { where: { UserID: owner.id } });
    assert.deepEqual(mine.results.map((r) => r.objectId), [id]);

    // Two devices of a fresh account, each finding no record, create theirs at the same moment.
    const racer = await store.signUp();
    const answers = await Promise.all(Array.from({ length: 8 }, () => store.request('POST', `/classes/${className}`, {
      session: racer.session, body: RECORDS[className](racer),
    })));
    const created = answers.filter((a) => a.status === 201);
    for (const a of created) made.push({ className, id: a.body.objectId, owner: racer });
    assert.equal(created.length, 1, JSON.stringify(answers.map((a) => a.body)));
    const { body: theirs } = await store.find(className, racer.session, { where: { UserID: racer.id } });
    assert.equal(theirs.results.length, 1);
  });

  test(`${className}: a record cannot be made for another account, nor without a session`, async () => {
    const victim = await store.signUp();
    const other = await store.signUp();
    assertRefused(await store.request('POST', `/classes/${className}`, {
      session: other.session, body: RECORDS[className](victim),
    }), 'creation with another account id');
    assertRefused(await store.request('POST', `/classes/${className}`, { body: RECORDS[className](victim) }),
      'creation without a session');
    const { body } = await store.find(className, victim.session, { where: { UserID: victim.id } });
    assert.deepEqual(body.results, []);
  });

  test(`${className}: the owner cannot hand the record to others or change its account`, async () => {
    const owner = await store.signUp();
    const other = await store.signUp();
    const id = await createRecord(className, owner);
    const path = `/classes/${className}/${id}`;
    // The owner's own save goes through, with the ACL put back to owner-only writing.
    const opened = await store.request('PUT', path, {
      session: owner.session, body: { Population: 26, ACL: { '*': { read: true, write: true } } },
    });
    assert.equal(opened.status, 200, JSON.stringify(opened.body));
    assertRefused(await store.request('PUT', path, { session: other.session, body: { Population: 1 } }),
      'update by another account after the owner asked for public writing');
    assertRefused(await store.request('PUT', path, { session: owner.session, body: { UserID: other.id } }),
      'UserID changed');
    const seen = await ownerView(store, className, id, owner);
    assert.equal(seen.Population, 26);
    assert.equal(seen.UserID, owner.id);
    assert.deepEqual(seen.ACL, { '*': { read: true }, [owner.id]: { read: true, write: true } });
  });

  test(`${className}: without a session nothing is read`, async () => {
    const owner = await store.signUp();
    const id = await createRecord(className, owner);
    for (const path of [`/classes/${className}`, `/classes/${className}/${id}`]) {
      const { status, body } = await store.request('GET', path);
      assertRefused({ status, body }, `read of ${path}`);
      assert.equal(body.code, 101);
    }
  });
}

test('the cloud slots are readable by their owner only', async () => {
  const owner = await store.signUp();
  const other = await store.signUp();
  const id = await createRecord('Tindrel1EX', owner);
  const mine = await ownerView(store, 'Tindrel1EX', id, owner);
  assert.equal(mine.Cloud1, 'save text');
  assert.equal(mine.CloudTime.iso, '2026-12-29T10:00:00.000Z');

  const byId = await store.request('GET', `/classes/Tindrel1EX/${id}`, { session: other.session });
  const byQuery = await store.find('Tindrel1EX', other.session, { where: { UserID: owner.id } });
  for (const seen of [byId.body, byQuery.body.results[0]]) {
    assert.equal(seen.UserName, owner.nickname);
    for (const key of SLOT_KEYS) assert.equal(seen[key], undefined, key);
  }
});

test('a player cannot lower the error mark or the data version of their own record', async () => {
  const owner = await store.signUp();
  const id = await createRecord('Tindrel1EX', owner);
  const path = `/classes/Tindrel1EX/${id}`;
  // What the game itself does: raise the version, set the error mark 1.
  const raised = await store.request('PUT', path, { session: owner.session, body: { Version: 36, Error: 1 } });
  assert.equal(raised.status, 200, JSON.stringify(raised.body));
  const before = await ownerView(store, 'Tindrel1EX', id, owner);
  const lowerings = [
    { Error: 0 }, { Error: { __op: 'Increment', amount: -1 } }, { Error: { __op: 'Delete' } }, { Error: '0' },
    { Version: 35 }, { Version: { __op: 'Increment', amount: -1 } }, { Version: { __op: 'Delete' } },
  ];
  for (const body of lowerings) {
    assertRefused(await store.request('PUT', path, { session: owner.session, body }), JSON.stringify(body));
  }
  assert.deepEqual(await ownerView(store, 'Tindrel1EX', id, owner), before);
});

test('the classic record\'s version cannot be lowered by its owner', async () => {
  const owner = await store.signUp();
  const id = await createRecord('Tindrel1', owner);
  const path = `/classes/Tindrel1/${id}`;
  assert.equal((await store.request('PUT', path, { session: owner.session, body: { Version: 3 } })).status, 200);
  assertRefused(await store.request('PUT', path, { session: owner.session, body: { Version: 0 } }), 'Version 3 -> 0');
  assert.equal((await ownerView(store, 'Tindrel1', id, owner)).Version, 3);
});

test('players cannot add classes or keys, nor reach other accounts', async () => {
  const player = await store.signUp();
  const other = await store.signUp();
  const id = await createRecord('Tindrel1EX', player);
  const attempts = [
    ['a new class', 'POST', '/classes/Cheat', { x: 1 }],
    ['a new key', 'PUT', `/classes/Tindrel1EX/${id}`, { Gold: 1e9 }],
    ['a wrong type', 'PUT', `/classes/Tindrel1EX/${id}`, { Population: 'many' }],
    ['the account list', 'GET', '/users', undefined],
    ['another account', 'GET', `/users/${other.id}`, undefined],
    ['another account changed', 'PUT', `/users/${other.id}`, { nickname: 'taken' }],
    ['another account deleted', 'DELETE', `/users/${other.id}`, undefined],
    ['sessions of others', 'GET', '/sessions', undefined],
    ['a file upload', 'POST', '/files/x.txt', 'text'],
    ['a role', 'POST', '/roles', { name: `r${player.id}`, ACL: { '*': { read: true } } }],
    ['an installation', 'POST', '/installations', { deviceType: 'android', installationId: randomUUID() }],
  ];
  for (const [what, method, path, body] of attempts) {
    const answer = await store.request(method, path, { session: player.session, body });
    if (what === 'sessions of others') {
      assert.ok(answer.status >= 400 || answer.body.results.every((s) => s.user.objectId === player.id), what);
      continue;
    }
    assertRefused(answer, what);
  }
  // Parse Server drops the connection after refusing a master-key route, so this one goes alone.
  assertRefused(await requestAlone('/schemas', { session: player.session }), 'the schema');
  const me = await store.request('GET', '/users/me', { session: other.session });
  assert.equal(me.body.nickname, other.nickname);
  assert.deepEqual(Object.keys((await ownerView(store, 'Tindrel1EX', id, player))).includes('Gold'), false);
});

test('signing up needs no session, everything else does; anonymous accounts are refused', async () => {
  const anonymous = await store.request('POST', '/users', {
    body: { authData: { anonymous: { id: '0d7a4d8c-5a3e-4a57-9f5e-000000000000' } } },
  });
  assertRefused(anonymous, 'anonymous sign-up');
  for (const [path, body] of [['/roles', { name: `r${randomUUID()}` }],
    ['/installations', { deviceType: 'android', installationId: randomUUID() }]]) {
    assertRefused(await store.request('POST', path, { body }), `${path} without a session`);
  }
  const player = await store.signUp();
  const login = await store.request('POST', '/login', { body: { username: player.nickname, password: `pw-${player.nickname}` } });
  assert.equal(login.status, 200);
  const wrong = await store.request('POST', '/login', { body: { username: player.nickname, password: 'guess' } });
  assertRefused(wrong, 'a wrong password');
  const out = await store.request('POST', '/logout', { session: login.body.sessionToken });
  assert.equal(out.status, 200);
  assertRefused(await store.find('VersionController', login.body.sessionToken), 'a read after sign-out');
});

test('the master key stays in the server\'s own owner-only configuration', () => {
  const config = JSON.parse(readFileSync(join(storeEnv.data_dir, 'config.json'), 'utf8'));
  assert.equal(statSync(join(storeEnv.data_dir, 'config.json')).mode & 0o077, 0);
  assert.ok(config.masterKey.length >= 32);
  const envText = readFileSync(process.env.TINDREL_HOSTED_STORE_ENV, 'utf8');
  const logs = [join(storeEnv.data_dir, 'parse.log'),
    ...readdirSync(join(storeEnv.data_dir, 'logs')).map((f) => join(storeEnv.data_dir, 'logs', f))];
  for (const [name, text] of [['server.env', envText], ...logs.map((f) => [f, readFileSync(f, 'utf8')])]) {
    assert.ok(!text.includes(config.masterKey), `the master key is in ${name}`);
    assert.ok(!text.includes(config.maintenanceKey), `the maintenance key is in ${name}`);
    assert.ok(!text.includes(config.database.password), `the database password is in ${name}`);
  }
});
