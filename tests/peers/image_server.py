#!/usr/bin/python3
"""A small HTTP server for the picture import tests, on a free loopback port.

Usage: image_server.py FOLDER. Prints "port N" once it listens.
  /files/NAME      the file NAME of FOLDER (the query is ignored)
  /files/          a PNG picture (an address ending with "/")
  /redirect/NAME   a redirection to /files/NAME
  /missing         404
  /text            a body that is no picture
  /huge            announces 300 MB, sends a little, then waits
  /silent          never answers
"""
import http.server
import os
import sys
import time
import urllib.parse

FOLDER = sys.argv[1]


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send_body(self, body, kind):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = urllib.parse.urlsplit(self.path).path
        if path == "/files/":
            with open(os.path.join(FOLDER, "slash.png"), "rb") as f:
                self.send_body(f.read(), "image/png")
        elif path.startswith("/files/"):
            name = os.path.basename(urllib.parse.unquote(path))
            try:
                with open(os.path.join(FOLDER, name), "rb") as f:
                    self.send_body(f.read(), "application/octet-stream")
            except OSError:
                self.send_error(404)
        elif path.startswith("/redirect/"):
            self.send_response(302)
            self.send_header("Location", "/files/" + path[len("/redirect/"):])
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif path == "/text":
            self.send_body(b"hello, no picture here", "text/plain")
        elif path == "/huge":
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(300 * 1024 * 1024))
            self.end_headers()
            self.wfile.write(b"\x89PNG" + b"\0" * 65536)
            self.wfile.flush()
            time.sleep(60)
        elif path == "/silent":
            time.sleep(120)
        else:
            self.send_error(404)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print("port %d" % server.server_address[1], flush=True)
server.serve_forever()
