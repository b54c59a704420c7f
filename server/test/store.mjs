// Talks to the test store named by TINDREL_HOSTED_STORE_ENV (its server.env) over REST, as a
// player's client does: application id, and a session token once signed in.
import { randomBytes } from 'node:crypto';
import { request as httpRequest } from 'node:http';
import { readConfig, readEnvFile } from '../src/config.mjs';
import { masterHeaders } from '../src/version-record.mjs';

const envFile = process.env.TINDREL_HOSTED_STORE_ENV;
if (!envFile) throw new Error('TINDREL_HOSTED_STORE_ENV is not set (the hosted_store fixture sets it)');
export const storeEnv = readEnvFile(envFile);

// A fresh nickname no other test run uses, within the store's 16 characters.
export function freshNickname(prefix = 'player') {
  return `${prefix}-${randomBytes(4).toString('hex')}`;
}

// `from` stands for the client's address as the proxy in front of the store names it.
export function client(url = storeEnv.url) {
  async function request(method, path, { session, body, query, from, master } = {}) {
    const address = new URL(`${url}${path}`);
    for (const [key, value] of Object.entries(query ?? {})) {
      address.searchParams.set(key, typeof value === 'string' ? value : JSON.stringify(value));
    }
    const headers = master ? masterHeaders(readConfig(storeEnv.data_dir)) : { 'X-Parse-Application-Id': storeEnv.app_id };
    if (session) headers['X-Parse-Session-Token'] = session;
    if (from) headers['X-Forwarded-For'] = from;
    if (body !== undefined) headers['Content-Type'] = 'application/json';
    let response;
    try {
      response = await fetch(address, {
        method, headers, body: body === undefined ? undefined : JSON.stringify(body),
      });
    } catch (error) {
      throw new Error(`${method} ${path}: ${error.cause?.code ?? ''} ${error.cause?.message ?? error.message}`);
    }
    return { status: response.status, body: await response.json() };
  }
  return {
    request,
    // A fresh account with a name no other test run uses.
    async signUp(prefix = 'player') {
      const nickname = freshNickname(prefix);
      const { status, body } = await request('POST', '/users', {
        body: { username: nickname, password: `pw-${nickname}`, nickname },
      });
      if (status !== 201) throw new Error(`sign-up failed: ${status} ${JSON.stringify(body)}`);
      return { id: body.objectId, session: body.sessionToken, nickname };
    },
    async find(className, session, query = {}) {
      return request('GET', `/classes/${className}`, { session, query });
    },
  };
}

// What the store holds for an object, seen by its owner (so every key shows).
export async function ownerView(store, className, objectId, owner) {
  const { body } = await store.request('GET', `/classes/${className}/${objectId}`, { session: owner.session });
  return body;
}

// What the store holds for an object, read with the master key.
export async function masterView(store, className, objectId) {
  const { body } = await store.request('GET', `/classes/${className}/${objectId}`, { master: true });
  return body;
}

// Takes a record out again (players cannot).
export async function removeRecord(store, className, objectId) {
  await store.request('DELETE', `/classes/${className}/${objectId}`, { master: true });
}

// One GET on a connection of its own: Parse Server drops the connection after refusing a
// master-key route.
export function requestAlone(path, { session, query } = {}) {
  const address = new URL(`${storeEnv.url}${path}`);
  for (const [key, value] of Object.entries(query ?? {})) {
    address.searchParams.set(key, typeof value === 'string' ? value : JSON.stringify(value));
  }
  return new Promise((resolve, reject) => {
    const headers = { 'X-Parse-Application-Id': storeEnv.app_id };
    if (session) headers['X-Parse-Session-Token'] = session;
    const call = httpRequest(address, { method: 'GET', headers, agent: false }, (response) => {
      let text = '';
      response.on('data', (chunk) => { text += chunk; });
      response.on('end', () => resolve({ status: response.statusCode, body: JSON.parse(text) }));
    });
    call.on('error', reject);
    call.end();
  });
}
