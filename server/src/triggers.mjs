// Server triggers: the rules a player's client must not be able to undo, whatever it sends.
// - A player's record ("Tindrel1EX", "Tindrel1") is written by its owning account only: public
//   read, owner write, whatever ACL the client asks for. "UserID" is the owner's account id.
// - One record per account in each player class (a unique index on "UserID" stands behind the
//   check, for two devices creating at once).
// - "UserName" is the account's own nickname, whatever the client sends; every text key has a
//   longest length (TEXT_LIMITS).
// - A player cannot lower "Error" (the error mark the maintainers set) or "Version" (the data
//   version that bars older clients from saving over newer saves).
// - Nicknames are at most NICKNAME_LIMIT characters and no two accounts share one.
// The master key (the maintainers' tool) passes every rule.
import { defineQueryGuards } from './query-guard.mjs';
import { NICKNAME_LIMIT, OWNER_KEY, PLAYER_CLASSES, TEST_CLASS, TEXT_LIMITS } from './schema.mjs';

const NEVER_LOWERED = { Tindrel1EX: ['Error', 'Version'], Tindrel1: ['Version'] };

function ownerAcl(Parse, user) {
  const acl = new Parse.ACL();
  acl.setPublicReadAccess(true);
  acl.setReadAccess(user.id, true);
  acl.setWriteAccess(user.id, true);
  return acl;
}

function numberOrZero(value) {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

const characters = (text) => [...text].length;

function cut(text, limit) {
  return characters(text) > limit ? [...text].slice(0, limit).join('') : text;
}

function requireUser(Parse, request) {
  if (!request.user) throw new Parse.Error(Parse.Error.SESSION_MISSING, 'a signed-in account is required');
}

// Only the owner can write an existing record (its ACL), so the owner is the user either way.
function keepOwned(Parse, { object, user }) {
  object.set(OWNER_KEY, user);
  object.setACL(ownerAcl(Parse, user));
}

// The account's nickname as a record shows it (an account older than the limit is cut to it).
function nameOf(user) {
  return cut(String(user.get('nickname') ?? user.get('username') ?? ''), NICKNAME_LIMIT);
}

function checkTextLengths(Parse, object) {
  for (const [key, limit] of Object.entries(TEXT_LIMITS)) {
    const value = object.get(key);
    if (typeof value === 'string' && object.dirty(key) && characters(value) > limit) {
      throw new Parse.Error(Parse.Error.INVALID_VALUE, `${key} is longer than ${limit} characters`);
    }
  }
}

async function guardPlayerRecord(Parse, request) {
  if (request.master) return;
  requireUser(Parse, request);
  const { user, object, original } = request;
  const forbidden = (message) => new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, message);

  const userId = object.get('UserID');
  if (!original) {
    if (userId !== undefined && userId !== user.id) {
      throw forbidden('UserID must be the signed-in account');
    }
    object.set('UserID', user.id);
    const existing = await new Parse.Query(object.className).equalTo('UserID', user.id).first({ useMasterKey: true });
    if (existing) throw new Parse.Error(Parse.Error.DUPLICATE_VALUE, 'this account has its record already');
  } else {
    if (object.dirty('UserID') && userId !== original.get('UserID')) {
      throw forbidden('UserID cannot be changed');
    }
    for (const key of NEVER_LOWERED[object.className]) {
      if (object.dirty(key) && numberOrZero(object.get(key)) < numberOrZero(original.get(key))) {
        throw forbidden(`${key} cannot be lowered`);
      }
    }
  }
  if (object.get('UserName') !== nameOf(user)) object.set('UserName', nameOf(user));
  checkTextLengths(Parse, object);
  keepOwned(Parse, request);
}

// Signing up and renaming: a nickname (the name every ranking shows) of 1 to NICKNAME_LIMIT
// characters that no other account has as its nickname or its log-in name.
async function guardAccount(Parse, request) {
  if (request.master) return;
  const { object, original } = request;
  if (!original && object.get('nickname') === undefined) object.set('nickname', object.get('username'));
  for (const key of ['username', 'nickname']) {
    const value = object.get(key);
    if (!object.dirty(key) && original) continue;
    if (typeof value !== 'string' || value.trim() === '' || characters(value) > NICKNAME_LIMIT) {
      throw new Parse.Error(Parse.Error.INVALID_VALUE, `a ${key} has 1 to ${NICKNAME_LIMIT} characters`);
    }
  }
  // The game logs in with the nickname: neither name of an account may be the other's of another.
  const clashes = [];
  if (object.dirty('nickname') || !original) {
    clashes.push(['nickname', object.get('nickname')], ['username', object.get('nickname')]);
  }
  if (object.dirty('username') && original) clashes.push(['nickname', object.get('username')]);
  if (!clashes.length) return;
  const taken = Parse.Query.or(...clashes.map(([key, value]) => new Parse.Query(Parse.User).equalTo(key, value)));
  if (object.id) taken.notEqualTo('objectId', object.id);
  if (await taken.first({ useMasterKey: true })) {
    throw new Parse.Error(Parse.Error.USERNAME_TAKEN, 'this nickname is taken');
  }
}

export function defineTriggers(Parse, { testClasses = false } = {}) {
  for (const className of PLAYER_CLASSES) {
    Parse.Cloud.beforeSave(className, (request) => guardPlayerRecord(Parse, request));
  }
  Parse.Cloud.beforeSave(Parse.User, (request) => guardAccount(Parse, request));
  defineQueryGuards(Parse, [...PLAYER_CLASSES, 'VersionController']);
  if (testClasses) {
    Parse.Cloud.beforeSave(TEST_CLASS.className, (request) => {
      if (request.master) return;
      requireUser(Parse, request);
      keepOwned(Parse, request);
    });
  }
}
