// The hidden keys of a player's record (the cloud slots, the owner pointer) are never named by a
// player's query: a condition on one, at any depth and through any subquery, an order by one or a
// list of keys holding one is refused on every route, for every player, the record's owner too.
// Without that rule each answered query is one yes or no about what the key holds.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { client, masterView, removeRecord, requestAlone } from './store.mjs';

const store = client();
const HIDDEN = {
  Tindrel1EX: ['Cloud1', 'Cloud1Detail', 'Cloud2', 'Cloud2Detail', 'CloudTime', 'owner'],
  Tindrel1: ['owner'],
};

let owner;
let other;
const records = {};
const seenBefore = {};

before(async () => {
  owner = await store.signUp('hidden');
  other = await store.signUp('hidden');
  const bodies = {
    Tindrel1EX: {
      UserID: owner.id, UserName: owner.nickname, Population: 25, LinkTimes: 1, Days: 3, Version: 35,
      TotalArea: 9000, Error: 0, Cloud1: '{\n  "crc": "01234567"', Cloud1Detail: '时间：2026', Cloud2: 'second',
      Cloud2Detail: '时间：2027', CloudTime: { __type: 'Date', iso: '2026-12-29T10:00:00.000Z' },
    },
    Tindrel1: { UserID: owner.id, UserName: owner.nickname, Population: 40, LinkTimes: 1, Version: 0, TotalArea: 5 },
  };
  for (const [className, body] of Object.entries(bodies)) {
    const made = await store.request('POST', `/classes/${className}`, { session: owner.session, body });
    assert.equal(made.status, 201, JSON.stringify(made.body));
    records[className] = made.body.objectId;
    seenBefore[className] = await masterView(store, className, made.body.objectId);
  }
});

after(async () => {
  for (const [className, id] of Object.entries(records)) {
    // Nothing any query below tried changed the record.
    assert.deepEqual(await masterView(store, className, id), seenBefore[className]);
    await removeRecord(store, className, id);
  }
});

// A condition on `key` that the record meets.
function condition(key) {
  if (key === 'owner') return { $exists: true };
  if (key === 'CloudTime') return { $gt: { __type: 'Date', iso: '2000-01-01T00:00:00.000Z' } };
  return { $regex: '^' };
}

// Every way a query can name a key, as find options of `className`.
function shapes(className, key) {
  const on = (where) => ({ where });
  const met = { [key]: condition(key) };
  const mine = { UserID: owner.id };
  return [
    ['plain condition', on({ ...mine, ...met })],
    ['$or', on({ $or: [{ ...met, ...mine }] })],
    ['$and', on({ $and: [mine, met] })],
    ['$nor', on({ ...mine, $nor: [{ [key]: { $exists: false } }] })],
    ['$not', on({ ...mine, $or: [{ [key]: { $not: { $regex: '^never' } } }] })],
    ['$exists', on({ ...mine, $or: [{ [key]: { $exists: true } }] })],
    ['$in', on({ ...mine, $or: [{ [key]: { $nin: ['never'] } }] })],
    ['nested three deep', on({ $and: [{ $or: [{ $and: [mine, met] }] }] })],
    ['dotted path', on({ $or: [{ ...mine, [`${key}.x`]: { $exists: false } }] })],
    ['$inQuery', on({ objectId: { $inQuery: { className, where: { $or: [{ ...mine, ...met }] } } } })],
    ['$notInQuery', on({ objectId: { $notInQuery: { className, where: { $or: [met] } } } })],
    ['$select key', on({ UserID: { $select: { query: { className, where: mine }, key } } })],
    ['$dontSelect key', on({ UserID: { $dontSelect: { query: { className, where: mine }, key } } })],
    ['order', { where: mine, order: key }],
    ['descending order', { where: mine, order: `Population,-${key}` }],
    ['keys', { where: mine, keys: `UserName,${key}` }],
    ['include', { where: mine, include: key }],
    ['excludeKeys', { where: mine, excludeKeys: key }],
  ];
}

function refused(answer) {
  if (Array.isArray(answer.body)) return answer.body.every((r) => r.error);  // a batch
  return answer.status >= 400;
}

const players = () => [
  ['the owner', owner.session],
  ['another account', other.session],
  ['no session', undefined],
  ['a made-up session', 'r:0123456789abcdef0123456789abcdef'],
];

for (const className of Object.keys(HIDDEN)) {
  test(`${className}: a find, count or batch naming a hidden key is refused for every player`, async () => {
    for (const key of HIDDEN[className]) {
      for (const [shape, query] of shapes(className, key)) {
        for (const [who, session] of players()) {
          const path = `/classes/${className}`;
          const asked = [
            ['find', await store.find(className, session, query)],
            ['count', await store.find(className, session, { ...query, count: 1, limit: 0 })],
            ['find by POST', await store.request('POST', path, { session, body: { _method: 'GET', ...query } })],
            ['batch', await store.request('POST', '/batch', {
              session, body: { requests: [{ method: 'GET', path: `/parse${path}`, body: query }] },
            })],
          ];
          for (const [route, answer] of asked) {
            assert.ok(refused(answer), `${route}, ${shape} on ${key} by ${who}: ${answer.status} ${JSON.stringify(answer.body)}`);
          }
        }
      }
    }
  });

  test(`${className}: a read by id naming a hidden key is refused`, async () => {
    for (const key of HIDDEN[className]) {
      for (const option of ['keys', 'include', 'excludeKeys']) {
        for (const [who, session] of players()) {
          const answer = await store.request('GET', `/classes/${className}/${records[className]}`, {
            session, query: { [option]: key },
          });
          assert.ok(refused(answer), `${option}=${key} by ${who}: ${JSON.stringify(answer.body)}`);
        }
      }
    }
  });

  test(`${className}: aggregate and distinct are the maintainers' only`, async () => {
    for (const key of HIDDEN[className]) {
      const forms = [
        { distinct: key },
        { pipeline: [{ $match: { [key]: condition(key) } }] },
        { pipeline: [{ $group: { _id: `$${key}` } }] },
        { pipeline: [{ $sort: { [key]: 1 } }, { $project: { UserID: 1 } }] },
      ];
      for (const query of forms) {
        for (const [who, session] of players()) {
          const answer = await requestAlone(`/aggregate/${className}`, { session, query });
          assert.ok(refused(answer), `${JSON.stringify(query)} by ${who}: ${JSON.stringify(answer.body)}`);
        }
      }
    }
  });
}

test('a subquery from another class into a player class cannot name a hidden key', async () => {
  const intoRecords = (key) => [
    { objectId: { $inQuery: { className: 'Tindrel1EX', where: { UserID: owner.id, [key]: condition(key) } } } },
    { Tindrel1EXVersion: { $select: { query: { className: 'Tindrel1EX', where: { UserID: owner.id } }, key } } },
    { $or: [{ objectId: { $dontSelect: { query: { className: 'Tindrel1EX', where: { $or: [{ [key]: condition(key) }] } }, key: 'UserID' } } }] },
  ];
  for (const key of HIDDEN.Tindrel1EX) {
    for (const where of intoRecords(key)) {
      for (const [who, session] of players()) {
        const answer = await store.find('VersionController', session, { where });
        assert.ok(refused(answer), `${JSON.stringify(where)} by ${who}: ${JSON.stringify(answer.body)}`);
      }
    }
    // The sessions route takes no trigger: the subquery's own rule holds, and a selected key
    // comes back hidden.
    const sessionQueries = [
      { user: { $inQuery: { className: 'Tindrel1EX', where: { [key]: condition(key) } } } },
      { sessionToken: { $select: { query: { className: 'Tindrel1EX', where: { UserID: owner.id } }, key } } },
    ];
    for (const where of sessionQueries) {
      const answer = await store.request('GET', '/sessions', { session: other.session, query: { where } });
      assert.ok(refused(answer) || answer.body.results.length === 0, `sessions ${JSON.stringify(where)}: ${JSON.stringify(answer.body)}`);
    }
  }
});

test('the queries the game sends are still answered, and the owner still reads the slots', async () => {
  // The record looked up at start, by its account (the owner's view holds the slots).
  const own = await store.find('Tindrel1EX', owner.session, { where: { UserID: owner.id }, order: 'createdAt', limit: 1 });
  assert.equal(own.status, 200, JSON.stringify(own.body));
  assert.equal(own.body.results[0].Cloud1, seenBefore.Tindrel1EX.Cloud1);
  assert.equal(own.body.results[0].CloudTime.iso, '2026-12-29T10:00:00.000Z');
  // The ranking, as another player asks for it.
  const ranking = await store.find('Tindrel1EX', other.session, {
    where: { Version: { $gt: 30 }, Population: { $exists: true }, $or: [{ Error: { $nin: [1, 2] } }, { Error: { $exists: false } }] },
    order: '-Population,createdAt', limit: 10, keys: 'objectId,UserName,Population,TotalArea,LinkTimes,Days,Version',
  });
  assert.equal(ranking.status, 200, JSON.stringify(ranking.body));
  for (const row of ranking.body.results) for (const key of HIDDEN.Tindrel1EX) assert.equal(row[key], undefined);
  const classic = await store.find('Tindrel1', other.session, { where: { UserID: owner.id }, order: 'createdAt', limit: 1 });
  assert.equal(classic.body.results[0].Population, 40);
});
