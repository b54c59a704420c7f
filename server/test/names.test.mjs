// The names and texts a ranking shows: a record carries its own account's nickname whatever the
// client sends, nicknames are short and no two accounts share one, and no text key of a player's
// record holds more than the game writes.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { client, freshNickname, masterView, removeRecord } from './store.mjs';
import { NICKNAME_LIMIT, TEXT_LIMITS } from '../src/schema.mjs';

const store = client();
const made = [];
after(async () => {
  for (const { className, id } of made) await removeRecord(store, className, id);
});

async function create(className, player, body) {
  const answer = await store.request('POST', `/classes/${className}`, { session: player.session, body });
  if (answer.status === 201) made.push({ className, id: answer.body.objectId });
  return answer;
}

const refused = (answer) => answer.status >= 400;
const text = (n, unit = 'x') => unit.repeat(n);

for (const className of ['Tindrel1EX', 'Tindrel1']) {
  test(`${className}: "UserName" is the account's own nickname, not what the client sends`, async () => {
    const victim = await store.signUp('name');
    const borrower = await store.signUp('name');
    const created = await create(className, borrower, { UserID: borrower.id, UserName: victim.nickname, Version: 35 });
    assert.equal(created.status, 201, JSON.stringify(created.body));
    const id = created.body.objectId;
    assert.equal((await masterView(store, className, id)).UserName, borrower.nickname);
    for (const UserName of [victim.nickname, text(5_000_000), '']) {
      const answer = await store.request('PUT', `/classes/${className}/${id}`, { session: borrower.session, body: { UserName } });
      assert.equal(answer.status, 200, JSON.stringify(answer.body).slice(0, 200));
      assert.equal((await masterView(store, className, id)).UserName, borrower.nickname);
    }
    const silent = await store.signUp('name');
    const unnamed = await create(className, silent, { UserID: silent.id, Version: 35 });
    assert.equal((await masterView(store, className, unnamed.body.objectId)).UserName, silent.nickname);
  });
}

test('a text key longer than the game ever writes is refused, on creation and on update', async () => {
  const player = await store.signUp('text');
  const cases = Object.entries(TEXT_LIMITS).filter(([key]) => !['UserID', 'UserName'].includes(key));
  const fits = Object.fromEntries(cases.map(([key, limit]) => [key, text(limit, '村')]));
  for (const [key, limit] of cases) {
    assert.ok(refused(await create('Tindrel1EX', player, { UserID: player.id, Version: 35, [key]: text(limit + 1) })),
      `${key} of ${limit + 1} characters at creation`);
  }
  const answer = await create('Tindrel1EX', player, { UserID: player.id, Version: 35, ...fits });
  assert.equal(answer.status, 201, 'every text at its longest fits');
  const path = `/classes/Tindrel1EX/${answer.body.objectId}`;
  for (const [key, limit] of cases) {
    for (const value of [text(limit + 1), text(limit + 1, '村'), text(5_000_000)]) {
      const update = await store.request('PUT', path, { session: player.session, body: { [key]: value } });
      assert.ok(refused(update), `${key} of ${value.length} characters`);
    }
  }
  const stored = await masterView(store, 'Tindrel1EX', answer.body.objectId);
  for (const [key] of cases) assert.equal(stored[key], fits[key], key);
});

test('a nickname has 1 to 16 characters and belongs to one account', async () => {
  const holder = await store.signUp('nick');
  const signUp = (username, nickname) => store.request('POST', '/users', {
    body: { username, password: 'pw-1234', ...(nickname === undefined ? {} : { nickname }) },
  });
  const refusedSignUps = [
    ['a nickname too long', freshNickname('long'), text(NICKNAME_LIMIT + 1, '长')],
    ['a name of five million characters', freshNickname('long'), text(5_000_000)],
    ['a log-in name too long', text(NICKNAME_LIMIT + 1), undefined],
    ['a blank nickname', freshNickname('blank'), '   '],
    ['another account\'s nickname', freshNickname('copy'), holder.nickname],
    ['another account\'s nickname as log-in name', holder.nickname, freshNickname('copy')],
  ];
  for (const [what, username, nickname] of refusedSignUps) {
    const answer = await signUp(username, nickname);
    assert.ok(refused(answer), `${what}: ${answer.status} ${JSON.stringify(answer.body).slice(0, 200)}`);
  }
  const taken = await signUp(freshNickname('copy'), holder.nickname);
  assert.equal(taken.body.code, 202, 'a taken nickname reads as taken, so the game logs in instead');
  const longest = await signUp(text(NICKNAME_LIMIT - 8, '村') + freshNickname('').slice(1), undefined);
  assert.equal(longest.status, 201, JSON.stringify(longest.body));

  // Renaming: to a free nickname, and the next save of the record carries it; to a taken one, never.
  const renamer = await store.signUp('nick');
  const record = await create('Tindrel1', renamer, { UserID: renamer.id, Population: 30 });
  const me = `/users/${renamer.id}`;
  for (const nickname of [holder.nickname, text(NICKNAME_LIMIT + 1), '']) {
    assert.ok(refused(await store.request('PUT', me, { session: renamer.session, body: { nickname } })), nickname);
  }
  // Nor does a log-in name become another account's nickname (the game logs in with it).
  const alias = freshNickname('alias');
  assert.equal((await store.request('PUT', `/users/${holder.id}`, { session: holder.session, body: { nickname: alias } })).status, 200);
  assert.ok(refused(await store.request('PUT', me, { session: renamer.session, body: { username: alias } })),
    'a log-in name that is another account\'s nickname');
  const fresh = freshNickname('new');
  assert.equal((await store.request('PUT', me, { session: renamer.session, body: { nickname: fresh } })).status, 200);
  const path = `/classes/Tindrel1/${record.body.objectId}`;
  assert.equal((await store.request('PUT', path, { session: renamer.session, body: { Population: 31 } })).status, 200);
  assert.equal((await masterView(store, 'Tindrel1', record.body.objectId)).UserName, fresh);

  // Two sign-ups of one nickname at the same moment: one account gets it (the database's index).
  const contested = freshNickname('race');
  const answers = await Promise.all(Array.from({ length: 6 }, () => signUp(freshNickname('racer'), contested)));
  assert.equal(answers.filter((a) => a.status === 201).length, 1, JSON.stringify(answers.map((a) => a.body.code)));
});
