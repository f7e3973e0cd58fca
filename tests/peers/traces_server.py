#!/usr/bin/python3
"""A small HTTP server for the browser tests, on a free loopback port: its page leaves every trace
a page can leave in a browser, and shows those an earlier page left.

Usage: traces_server.py FOLDER. Prints "port N" once it listens.
  /NAME         the file NAME of FOLDER
  /counted.js   "var served = N;", N counting its requests, cacheable for an hour
"""
import http.server
import os
import sys
import threading
import urllib.parse

FOLDER = sys.argv[1]
lock = threading.Lock()
served = 0


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send_body(self, body, kind, headers=()):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        global served
        path = urllib.parse.urlsplit(self.path).path
        if path == "/counted.js":
            with lock:
                served += 1
                body = ("var served = %d;" % served).encode()
            self.send_body(body, "text/javascript", [("Cache-Control", "max-age=3600")])
            return
        name = os.path.basename(urllib.parse.unquote(path))
        try:
            with open(os.path.join(FOLDER, name), "rb") as f:
                self.send_body(f.read(), "text/html")
        except OSError:
            self.send_error(404)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print("port %d" % server.server_address[1], flush=True)
server.serve_forever()
