// How fast one client address may try passwords and make accounts. Players reach the store
// through a proxy on this machine, which names them in X-Forwarded-For (Parse Server trusts that
// header from loopback only); requests made on this machine itself are not counted. The limit is
// per address, never per account: nobody can lock another player out.
import { posix } from 'node:path';

const MINUTE = 60 * 1000;
export const LOG_IN_LIMIT = { count: 10, windowMs: 5 * MINUTE };
export const SIGN_UP_LIMIT = { count: 10, windowMs: 60 * MINUTE };

// "(.*)" also takes a query string or a trailing slash: "/login?username=…" is a log-in too.
const LOG_IN_PATHS = ['/login(.*)', '/verifyPassword(.*)'];
const SIGN_UP_PATHS = ['/users(.*)', '/classes/_User(.*)'];

const limit = ({ count, windowMs }, requestPath, requestMethods) => ({
  requestPath,
  requestTimeWindow: windowMs,
  requestCount: count,
  ...(requestMethods ? { requestMethods } : {}),
  errorResponseMessage: 'too many tries from this address; try again later',
});

export const RATE_LIMITS = [
  ...LOG_IN_PATHS.map((path) => limit(LOG_IN_LIMIT, path)),
  ...SIGN_UP_PATHS.map((path) => limit(SIGN_UP_LIMIT, path, ['POST'])),
];

// Parse Server routes a batch's requests past its rate limits, so a batch may not log in, check a
// password or sign up.
const COUNTED = /^\/(login|verifypassword)|^\/(users|classes\/_user)\/?$/i;

function countedRequest(request, mountPath) {
  const path = typeof request?.path === 'string' ? request.path : '';
  const inner = path.startsWith(mountPath) ? posix.join('/', path.slice(mountPath.length)) : path;
  return COUNTED.test(inner);
}

function refuse(response, status, code, error) {
  response.status(status).json({ code, error });
}

// Express middleware in front of Parse Server, for POST MOUNT/batch only: reads the body once
// (Parse's own parser then takes it as read) and refuses a batch holding a counted request.
export function batchGuard(mountPath, maxBytes) {
  const batchPath = new RegExp(`^${mountPath}/batch/?$`, 'i');
  return (request, response, next) => {
    if (request.method !== 'POST' || !batchPath.test(request.path)) return next();
    const chunks = [];
    let size = 0;
    request.on('data', (chunk) => {
      size += chunk.length;
      if (size <= maxBytes) chunks.push(chunk);
    });
    request.on('end', () => {
      if (size > maxBytes) return refuse(response, 413, 130, 'the batch is too large');
      let body;
      try {
        body = JSON.parse(Buffer.concat(chunks).toString('utf8'));
      } catch {
        return refuse(response, 400, 107, 'the batch is not JSON');
      }
      const requests = Array.isArray(body?.requests) ? body.requests : [];
      if (requests.some((inner) => countedRequest(inner, mountPath))) {
        return refuse(response, 400, 119, 'a batch may not log in or sign up');
      }
      request.body = body;
      request._body = true;  // body-parser's mark: already read
      next();
    });
    request.on('error', next);
  };
}
