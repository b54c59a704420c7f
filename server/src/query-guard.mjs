// The read rule protectedFields leaves open: Parse hides a protected key from the answer and
// refuses it as a top-level condition, but not inside "$or", "$and", "$nor", "$not", in a
// subquery, in "order" or in "keys". Each of those can tell a player, one yes or no at a time,
// what a hidden key holds. So a player's query that names a protected key anywhere is refused,
// whoever owns the record (the owner reads the slots through a plain find by "UserID").
import { PROTECTED_KEYS } from './schema.mjs';

const SUBQUERY_WITH_KEY = new Set(['$select', '$dontSelect']);
const SUBQUERY = new Set(['$inQuery', '$notInQuery']);

// The field a dotted path ("Cloud1.x", "owner.nickname") or an order entry ("-Cloud1") starts with.
function fieldOf(name) {
  return String(name).replace(/^-/, '').split('.')[0];
}

function isProtected(className, name) {
  return (PROTECTED_KEYS[className] ?? []).includes(fieldOf(name));
}

// The first protected key a condition of `className` names, at any depth and through every
// subquery into any class; null when there is none.
export function protectedKeyInWhere(className, where) {
  if (Array.isArray(where)) {
    for (const item of where) {
      const found = protectedKeyInWhere(className, item);
      if (found) return found;
    }
    return null;
  }
  if (where === null || typeof where !== 'object') return null;
  for (const [key, value] of Object.entries(where)) {
    let found = null;
    if (!key.startsWith('$') && isProtected(className, key)) {
      found = key;
    } else if (SUBQUERY_WITH_KEY.has(key)) {
      const inner = value?.query?.className;
      found = (isProtected(inner, value?.key) ? value.key : null) ?? protectedKeyInWhere(inner, value?.query?.where);
    } else if (SUBQUERY.has(key)) {
      found = protectedKeyInWhere(value?.className, value?.where);
    } else if (key === '$relatedTo') {
      found = isProtected(value?.object?.className, value?.key) ? value.key : null;
    } else {
      found = protectedKeyInWhere(className, value);
    }
    if (found) return found;
  }
  return null;
}

// The first protected key a query names (its JSON form: where, order, keys, include,
// excludeKeys); null when there is none.
export function protectedKeyInQuery(className, query) {
  for (const option of ['order', 'keys', 'include', 'excludeKeys']) {
    const names = typeof query[option] === 'string' ? query[option].split(',') : [];
    const found = names.find((name) => isProtected(className, name.trim()));
    if (found) return found.trim();
  }
  return protectedKeyInWhere(className, query.where);
}

// Every class a player may query gets the rule: the player classes for their own keys, the
// others for subqueries into a player class.
export function defineQueryGuards(Parse, classNames) {
  for (const className of classNames) {
    Parse.Cloud.beforeFind(className, (request) => {
      if (request.master) return;
      const found = protectedKeyInQuery(className, request.query.toJSON());
      if (found) {
        throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, `a query may not name "${fieldOf(found)}"`);
      }
    });
  }
}
