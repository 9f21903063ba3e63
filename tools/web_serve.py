#!/usr/bin/env python3
"""Serves the web page's folder on 127.0.0.1 with the MIME types browsers insist on (application/wasm for
WebAssembly's streaming compile) and gzip for whoever asks for it, as a real web server would.

    web_serve.py FOLDER PORT       (PORT 0: any free port, printed as "port N" on the first line)
"""
import gzip
import http.server
import os
import sys
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html; charset=utf-8",
         ".json": "application/json", ".data": "application/octet-stream"}
_compressed = {}
_lock = threading.Lock()


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def do_GET(self):
        path = self.translate_path(self.path.split("?", 1)[0])
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            body = f.read()
        gz = "gzip" in self.headers.get("Accept-Encoding", "")
        if gz:
            key = (path, os.path.getmtime(path))
            with _lock:
                if key not in _compressed:
                    _compressed[key] = gzip.compress(body, 6)
                body = _compressed[key]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        if gz:
            self.send_header("Content-Encoding", "gzip")
        self.end_headers()
        self.wfile.write(body)


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    os.chdir(folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    print("port", server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
