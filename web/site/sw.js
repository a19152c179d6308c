// The offline copy: every file of this build is cached when the worker installs, and every request
// of this site is answered from that cache first. A new build is a new worker with its own cache;
// it takes over once a page says it has loaded (see index.html) and then deletes the older caches,
// so each build replaces the last exactly once.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "hatchmath-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: "reload"})))));
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("hatchmath-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, {ignoreSearch: true}))
      .then((hit) => hit || fetch(request)));
});
