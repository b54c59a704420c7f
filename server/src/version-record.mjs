// The version record ("VersionController") the game reads at start; kept by the maintainers.
// The first start makes one with the embedded store's defaults when the store holds none.
export const DEFAULT_VERSION_RECORD = {
  Tindrel1EXVersion: 35,
  Tindrel1EXLowVersion: 35,
  Tindrel1EXForceVersion: 35,
  PaihangNums: 10,
};

export function masterHeaders(config) {
  return {
    'X-Parse-Application-Id': config.appId,
    'X-Parse-Master-Key': config.masterKey,
    'Content-Type': 'application/json',
  };
}

async function call(url, options) {
  const response = await fetch(url, options);
  const body = await response.json();
  if (!response.ok) throw new Error(`${response.status} ${body.code ?? ''} ${body.error ?? ''}`.trim());
  return body;
}

export async function firstVersionRecord(serverURL, config) {
  const { results } = await call(`${serverURL}/classes/VersionController?limit=1&order=createdAt`, {
    headers: masterHeaders(config),
  });
  return results[0] ?? null;
}

// Sets the given keys on the first version record, making the record when there is none.
export async function writeVersionRecord(serverURL, config, fields) {
  const existing = await firstVersionRecord(serverURL, config);
  const url = existing
    ? `${serverURL}/classes/VersionController/${existing.objectId}`
    : `${serverURL}/classes/VersionController`;
  await call(url, {
    method: existing ? 'PUT' : 'POST',
    headers: masterHeaders(config),
    body: JSON.stringify(fields),
  });
}

export async function seedVersionRecord(serverURL, config) {
  if (!(await firstVersionRecord(serverURL, config))) {
    await writeVersionRecord(serverURL, config, DEFAULT_VERSION_RECORD);
  }
}
