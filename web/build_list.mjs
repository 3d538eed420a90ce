// build.json: the version and the files of one build of the site, which the
// service worker fetches whole. The version is a hash of every file's name
// and content, so any change to any file makes a new build.

import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export const listName = 'build.json';

// files: paths relative to dir, with "/" between folders.
export function writeBuildList(dir, files) {
    const sorted = [...files].sort();
    const hash = createHash('sha256');
    for (const file of sorted) hash.update(file + '\0').update(readFileSync(join(dir, file))).update('\0');
    const list = { version: hash.digest('hex').slice(0, 16), files: sorted };
    writeFileSync(join(dir, listName), JSON.stringify(list, null, 1) + '\n');
    return list;
}
