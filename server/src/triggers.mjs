// Server triggers: the rules a player's client must not be able to undo, whatever it sends.
// - A player's record ("Tindrel1EX", "Tindrel1") is written by its owning account only: public
//   read, owner write, whatever ACL the client asks for. "UserID" is the owner's account id.
// - A player cannot lower "Error" (the error mark the maintainers set) or "Version" (the data
//   version that bars older clients from saving over newer saves).
// The master key (the maintainers' tool) passes every rule.
import { OWNER_KEY, TEST_CLASS } from './schema.mjs';

const PLAYER_CLASSES = ['Tindrel1EX', 'Tindrel1'];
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

function requireUser(Parse, request) {
  if (!request.user) throw new Parse.Error(Parse.Error.SESSION_MISSING, 'a signed-in account is required');
}

// Only the owner can write an existing record (its ACL), so the owner is the user either way.
function keepOwned(Parse, { object, user }) {
  object.set(OWNER_KEY, user);
  object.setACL(ownerAcl(Parse, user));
}

function guardPlayerRecord(Parse, request) {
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
  keepOwned(Parse, request);
}

export function defineTriggers(Parse, { testClasses = false } = {}) {
  for (const className of PLAYER_CLASSES) {
    Parse.Cloud.beforeSave(className, (request) => guardPlayerRecord(Parse, request));
  }
  if (testClasses) {
    Parse.Cloud.beforeSave(TEST_CLASS.className, (request) => {
      if (request.master) return;
      requireUser(Parse, request);
      keepOwned(Parse, request);
    });
  }
}
