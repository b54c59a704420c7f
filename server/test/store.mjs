// Talks to the test store named by TINDREL_HOSTED_STORE_ENV (its server.env) over REST, as a
// player's client does: application id, and a session token once signed in.
import { randomBytes } from 'node:crypto';
import { readEnvFile } from '../src/config.mjs';

const envFile = process.env.TINDREL_HOSTED_STORE_ENV;
if (!envFile) throw new Error('TINDREL_HOSTED_STORE_ENV is not set (the hosted_store fixture sets it)');
export const storeEnv = readEnvFile(envFile);

export function client(url = storeEnv.url) {
  async function request(method, path, { session, body, query } = {}) {
    const address = new URL(`${url}${path}`);
    for (const [key, value] of Object.entries(query ?? {})) {
      address.searchParams.set(key, typeof value === 'string' ? value : JSON.stringify(value));
    }
    const headers = { 'X-Parse-Application-Id': storeEnv.app_id };
    if (session) headers['X-Parse-Session-Token'] = session;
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
      const nickname = `${prefix}-${randomBytes(6).toString('hex')}`;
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
