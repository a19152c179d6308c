// Serves a built site on localhost with the types browsers insist on (wasm, manifest), and asks
// them to revalidate every file so a new build is seen at once; offline play is the service
// worker's job, not the HTTP cache's.
//
//   node web/serve.mjs DIR [PORT]     (PORT 0 picks a free one; the URL is printed on stdout)
import {createServer} from "node:http";
import {readFile, stat} from "node:fs/promises";
import {extname, join, normalize, resolve, sep} from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};

export function startServer(dir, port = 0) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    try {
      const path = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
      let file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error("outside"), {code: "ENOENT"});
      if ((await stat(file)).isDirectory()) file = join(file, "index.html");
      const body = await readFile(file);
      res.writeHead(200, {
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
        "Content-Length": body.length,
      });
      res.end(req.method === "HEAD" ? undefined : body);
    } catch (e) {
      res.writeHead(e.code === "ENOENT" || e.code === "ENOTDIR" ? 404 : 500, {"Content-Type": "text/plain"});
      res.end(String(e.code || e));
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => done({server, url: `http://127.0.0.1:${server.address().port}/`}));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [dir = "build/web", port = "8080"] = process.argv.slice(2);
  const {url} = await startServer(dir, Number(port));
  console.log(`Serving ${dir} at ${url}`);
}
