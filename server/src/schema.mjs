// The classes the game keeps, their keys and types, indexes and class-level permissions. Parse
// Server makes or completes them at start; with the schema locked no request adds a class or key.

const signedIn = { requiresAuthentication: true };
const nobody = {};  // master key only

// The cloud-slot keys of a player's record, readable by its owner only. "owner" points to the
// account that made the record; it decides who the owner is and is shown to no one.
export const SLOT_KEYS = ['Cloud1', 'Cloud1Detail', 'Cloud2', 'Cloud2Detail', 'CloudTime'];
export const OWNER_KEY = 'owner';

const number = { type: 'Number' };
const text = { type: 'String' };
const owner = { type: 'Pointer', targetClass: '_User' };

// A player's record outlives its account's wishes: only the maintainers remove one (the error
// mark lives in it).
const playerRecordPermissions = {
  find: signedIn, count: signedIn, get: signedIn,
  create: signedIn, update: signedIn, delete: nobody,
  addField: nobody,
};

const masterOnly = {
  find: nobody, count: nobody, get: nobody, create: nobody, update: nobody, delete: nobody, addField: nobody,
};

export const definitions = [
  // The game uses neither roles nor push installations; nobody but the maintainers makes them.
  { className: '_Role', classLevelPermissions: masterOnly },
  { className: '_Installation', classLevelPermissions: masterOnly },
  {
    className: '_User',
    fields: { nickname: text },
    classLevelPermissions: {
      find: nobody, count: nobody, get: signedIn,
      create: { '*': true },  // signing up
      update: signedIn, delete: signedIn, addField: nobody,
    },
  },
  {
    className: 'VersionController',
    fields: {
      Tindrel1EXVersion: number,
      Tindrel1EXLowVersion: number,
      Tindrel1EXForceVersion: number,
      PaihangNums: number,
    },
    classLevelPermissions: {
      find: signedIn, count: signedIn, get: signedIn,
      create: nobody, update: nobody, delete: nobody, addField: nobody,
    },
  },
  {
    className: 'Tindrel1EX',
    fields: {
      UserID: text,
      UserName: text,
      Population: number,
      LinkTimes: number,
      Days: number,
      Version: number,
      TotalArea: number,
      Error: number,
      Cloud1: text,
      Cloud1Detail: text,
      Cloud2: text,
      Cloud2Detail: text,
      CloudTime: { type: 'Date' },
      [OWNER_KEY]: owner,
    },
    // The ranking walks "Population" from the top and filters; the own record is found by "UserID".
    indexes: {
      Tindrel1EX_ranking: { Population: -1 },
      Tindrel1EX_user: { UserID: 1 },
    },
    classLevelPermissions: {
      ...playerRecordPermissions,
      protectedFields: {
        '*': [...SLOT_KEYS, OWNER_KEY],
        [`userField:${OWNER_KEY}`]: [OWNER_KEY],
      },
    },
  },
  {
    className: 'Tindrel1',
    fields: {
      UserID: text,
      UserName: text,
      Population: number,
      LinkTimes: number,
      Version: number,
      TotalArea: number,
      [OWNER_KEY]: owner,
    },
    indexes: { Tindrel1_user: { UserID: 1 } },
    classLevelPermissions: {
      ...playerRecordPermissions,
      protectedFields: {
        '*': [OWNER_KEY],
        [`userField:${OWNER_KEY}`]: [OWNER_KEY],
      },
    },
  },
];

// Only for the test fixture's store: a class the clients' own rule suites use with keys of their
// choosing, written by its owner only like a player's record. Parse's defined schemas never let
// clients add keys, so this class is made apart from them (start.mjs).
export const TEST_CLASS = {
  className: 'RuleTest',
  // The remake record's keys from the start, so that suites running at once on a fresh store
  // neither race to add them nor query one not there yet.
  fields: definitions.find((d) => d.className === 'Tindrel1EX').fields,
  classLevelPermissions: {
    ...playerRecordPermissions,
    addField: { '*': true },  // still only by those who may create or update: signed-in accounts
    protectedFields: { '*': [OWNER_KEY], [`userField:${OWNER_KEY}`]: [OWNER_KEY] },
  },
};

// The keys of each player class that no query of a player may name (in a condition, an order or
// a list of keys): the hidden ones of its protectedFields.
export const PROTECTED_KEYS = Object.fromEntries(definitions
  .filter((d) => d.classLevelPermissions.protectedFields)
  .map((d) => [d.className, d.classLevelPermissions.protectedFields['*']]));
export const PLAYER_CLASSES = Object.keys(PROTECTED_KEYS);

// The text keys of the player classes and their longest value, in characters (code points). A
// nickname as the sign-in dialog takes it; the slots room for the largest save the game writes
// (about 11,000 characters with every number at its widest) several times over.
export const NICKNAME_LIMIT = 16;
export const TEXT_LIMITS = {
  UserID: 32,
  UserName: NICKNAME_LIMIT,
  Cloud1: 65536,
  Cloud2: 65536,
  Cloud1Detail: 512,
  Cloud2Detail: 512,
};

export const schema = {
  definitions,
  lockSchemas: true,
  strict: true,
  deleteExtraFields: false,
  recreateModifiedFields: false,
};
