// The site's service worker: keeps one whole build of the site in the cache
// and answers from it, so that the page opens without a network, and never
// serves files of two builds to one page.
//
// build.json on the server names the build's version and files. On every
// visit the worker asks for it; a version it does not hold yet is fetched
// whole into a cache of its own before the page is answered, and only then
// replaces the old one. Without a network, or while the server fails, the
// build in the cache answers.
'use strict';

const prefix = 'bitorama-';
const listName = 'build.json';

// The cache holding a whole build, and its version; null before the first.
async function wholeBuild() {
    for (const name of await caches.keys()) {
        if (!name.startsWith(prefix)) continue;
        const cache = await caches.open(name);
        if (await cache.match(listName)) return { version: name.slice(prefix.length), cache };
    }
    return null;
}

// Fetches the build the server has now, whole, unless it is the one cached.
// A build only counts once its list is in its cache, written last.
async function update() {
    let response;
    try {
        response = await fetch(listName, { cache: 'no-store' });
    } catch {
        return; // no network: the cached build answers
    }
    if (!response.ok) return;
    const list = await response.clone().json();
    const held = await wholeBuild();
    if (held && held.version === list.version) return;
    const name = prefix + list.version;
    try {
        const cache = await caches.open(name);
        await cache.addAll(list.files.map((file) => new Request(file, { cache: 'no-store' })));
        await cache.put(listName, response);
    } catch {
        await caches.delete(name); // half a build is no build
        return;
    }
    for (const old of await caches.keys())
        if (old.startsWith(prefix) && old !== name) await caches.delete(old);
}

async function answer(request) {
    if (request.mode === 'navigate') await update();
    const held = await wholeBuild();
    if (held) {
        const url = new URL(request.url);
        const file = url.pathname.endsWith('/') ? new URL('index.html', url).href : url.href;
        const cached = await held.cache.match(file, { ignoreSearch: true });
        if (cached) return cached;
    }
    return fetch(request);
}

self.addEventListener('install', (event) => {
    event.waitUntil(update().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== 'GET' || url.origin !== location.origin) return;
    if (url.pathname.endsWith('/sw.js') || url.pathname.endsWith('/' + listName)) return;
    event.respondWith(answer(event.request));
});
