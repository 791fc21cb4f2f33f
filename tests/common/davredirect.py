#!/usr/bin/env python3
"""A tiny web server on 127.0.0.1 that sends an online address book's client elsewhere.

--redirect URL   answers every request with 301 to URL followed by the path asked for;
--principal URL  answers every PROPFIND with a multistatus naming URL as the current user's principal.
Prints "READY <port>" once it listens; writes "METHOD path login|none" to --log for every request.
With --cert and --key it speaks TLS.
"""

import argparse
import http.server
import ssl
import sys
from xml.sax.saxutils import escape


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--redirect")
    parser.add_argument("--principal")
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    options = parser.parse_args()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def answer(self):
            length = int(self.headers.get("Content-Length") or 0)
            if length:
                self.rfile.read(length)
            login = "login" if self.headers.get("Authorization") else "none"
            with open(options.log, "a", encoding="utf-8") as log:
                log.write(f"{self.command} {self.path} {login}\n")
            if options.redirect:
                self.send_response(301)
                self.send_header("Location", options.redirect.rstrip("/") + self.path)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            body = (
                '<?xml version="1.0" encoding="utf-8"?><multistatus xmlns="DAV:"><response>'
                f"<href>{escape(self.path)}</href><propstat><prop><current-user-principal>"
                f"<href>{escape(options.principal)}</href></current-user-principal></prop>"
                "<status>HTTP/1.1 200 OK</status></propstat></response></multistatus>"
            ).encode("utf-8")
            self.send_response(207)
            self.send_header("Content-Type", "application/xml; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        do_GET = do_PROPFIND = do_REPORT = do_OPTIONS = answer

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    if options.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(options.cert, options.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(f"READY {server.server_address[1]}", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
