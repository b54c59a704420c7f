// Guessing passwords is slow: each client address (as the proxy in front of the store names it)
// gets a few log-ins and sign-ups per window, and no more through another route or a batch; the
// account itself is never locked, so the owner still signs in from anywhere else.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { randomInt } from 'node:crypto';
import { client } from './store.mjs';
import { LOG_IN_LIMIT, SIGN_UP_LIMIT } from '../src/sign-in-limits.mjs';

const store = client();
// An address of its own for each use, so that runs and tests do not share a count.
const address = () => `10.${randomInt(256)}.${randomInt(256)}.${randomInt(1, 255)}`;
const TOO_MANY = 429;

const logInBy = {
  'POST /login': (username, password, from) => store.request('POST', '/login', { body: { username, password }, from }),
  'GET /login': (username, password, from) => store.request('GET', '/login', { query: { username, password }, from }),
  'POST /verifyPassword': (username, password, from) =>
    store.request('POST', '/verifyPassword', { body: { username, password }, from }),
};

test('wrong passwords from one address are refused after a few, and the owner still signs in', async () => {
  const owner = await store.signUp('guess');
  const password = `pw-${owner.nickname}`;
  for (const [route, logIn] of Object.entries(logInBy)) {
    const guesser = address();
    for (let i = 0; i < LOG_IN_LIMIT.count; i++) {
      const answer = await logIn(owner.nickname, `guess-${i}`, guesser);
      assert.notEqual(answer.status, TOO_MANY, `${route}: guess ${i + 1} refused as too many`);
      assert.notEqual(answer.status, 200, `${route}: guess ${i + 1} accepted`);
    }
    for (const tried of ['guess-again', password]) {
      const answer = await logIn(owner.nickname, tried, guesser);
      assert.equal(answer.status, TOO_MANY, `${route}: try ${LOG_IN_LIMIT.count + 1} was answered: ${JSON.stringify(answer.body)}`);
    }
    const elsewhere = await logIn(owner.nickname, password, address());
    assert.equal(elsewhere.status, 200, `${route}: the owner is locked out: ${JSON.stringify(elsewhere.body)}`);
  }
});

test('a batch neither logs in nor signs up', async () => {
  const owner = await store.signUp('guess');
  const tries = (path, body) => ({ requests: Array.from({ length: 3 }, () => ({ method: 'POST', path, body })) });
  const batches = [
    tries('/parse/login', { username: owner.nickname, password: 'guess' }),
    tries('/parse/LOGIN/', { username: owner.nickname, password: 'guess' }),
    tries('/parse/classes/../login', { username: owner.nickname, password: 'guess' }),
    tries('/parse/verifyPassword', { username: owner.nickname, password: 'guess' }),
    tries('/parse/users', { username: 'batch-made', password: 'pw-1234' }),
    tries('/parse/classes/_User', { username: 'batch-made', password: 'pw-1234' }),
  ];
  for (const body of batches) {
    const answer = await store.request('POST', '/batch', { body, from: address() });
    assert.ok(answer.status >= 400 || answer.body.every((r) => r.error),
      `${body.requests[0].path}: ${JSON.stringify(answer.body)}`);
  }
});

test('sign-ups from one address are refused after a few, through either route', async () => {
  const holder = await store.signUp('guess');
  for (const path of ['/users', '/classes/_User']) {
    const from = address();
    // Each try counts, a refused one too: these ask for a taken nickname and make no account.
    for (let i = 0; i < SIGN_UP_LIMIT.count; i++) {
      const answer = await store.request('POST', path, { body: { username: holder.nickname, password: 'pw-1234' }, from });
      assert.notEqual(answer.status, TOO_MANY, `${path}: sign-up ${i + 1} refused as too many`);
    }
    const next = await store.request('POST', path, { body: { username: `s-${randomInt(1e9)}`, password: 'pw-1234' }, from });
    assert.equal(next.status, TOO_MANY, `${path}: ${JSON.stringify(next.body)}`);
  }
});
