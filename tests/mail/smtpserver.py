#!/usr/bin/python3
"""A loopback SMTP server for the mail tests and the benchmark.

Every message that arrives is written to the output folder as NNN.eml (the bytes as received) and
NNN.json (envelope, decoded headers, text part and attachments, each attachment saved beside it).
Prints "READY <port>" once it listens. Options switch on TLS with login, a pause in DATA (time-outs),
a server that stalls (never answers the text, or never greets), one that limits how many messages it
takes in a while (rate limit replies), and connections that drop (reconnect handling, retries).
The long-run faults (every Nth message dropped or answered 451, one 421 4.7.0, one long stall) count
the messages the server was offered; --log-only keeps no message, only a line per accepted one
("recipient<TAB>Message-ID" in accepted.log), for runs of thousands.
"""

import argparse
import asyncio
import email
import email.policy
import json
import os
import socket
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Handler:
    def __init__(self, args):
        self.args = args
        self.count = 0
        self.connections = 0
        self.data_commands = 0
        self.accepted_at = []
        self.mail_commands = 0

    def connection_number(self, session):
        if not hasattr(session, "fendry_number"):
            self.connections += 1
            session.fendry_number = self.connections
        return session.fendry_number

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if self.args.drop_at_mail and getattr(session, "fendry_done", 0) >= self.args.drop_at_mail:
            # A provider that hangs up after a number of messages, without a word.
            server.transport.abort()
            return "421 never seen"
        self.mail_commands += 1
        number = self.mail_commands
        if self.args.stall_at and number == self.args.stall_at:
            await asyncio.sleep(self.args.stall_seconds)  # once, then goes on if the client is still there
        if self.args.busy_at and number == self.args.busy_at:
            asyncio.get_running_loop().call_later(0.05, server.transport.close)
            return "421 4.7.0 Try again later, closing connection"
        if self.args.tempfail_every and number % self.args.tempfail_every == 0:
            return "451 4.3.0 Temporary local problem, try again"
        if self.args.rate_limit:
            now = time.monotonic()
            self.accepted_at = [t for t in self.accepted_at if now - t < self.args.rate_window]
            if len(self.accepted_at) >= self.args.rate_limit:
                return "451 4.7.0 Too many messages, try again later"
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refused"):
            return "550 5.1.1 No such mailbox here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.data_commands += 1
        if self.args.stall_data:
            await asyncio.Event().wait()  # has the text, never answers, never keeps it
        if self.data_commands <= self.args.drop_first_data or (
                self.args.drop_every and self.data_commands % self.args.drop_every == 0):
            server.transport.abort()  # gone before it said it took the text: not kept
            return "421 never seen"
        if self.args.delay:
            await asyncio.sleep(self.args.delay)
        self.count += 1
        if self.args.rate_limit:
            self.accepted_at.append(time.monotonic())
        envelope.connection = self.connection_number(session)
        if self.args.log_only:
            self.log(envelope)
        else:
            self.save(envelope, self.count)
        session.fendry_done = getattr(session, "fendry_done", 0) + 1
        if self.args.drop_after_data:
            server.transport.abort()
        return "250 Message accepted"

    def log(self, envelope):
        raw = envelope.original_content
        head = raw.split(b"\r\n\r\n", 1)[0]
        message_id = b""
        for line in head.split(b"\r\n"):
            if line.lower().startswith(b"message-id:"):
                message_id = line.split(b":", 1)[1].strip()
        with open(os.path.join(self.args.dir, "accepted.log"), "ab") as f:
            for rcpt in envelope.rcpt_tos:
                f.write(rcpt.encode() + b"\t" + message_id + b"\n")

    def save(self, envelope, number):
        out = self.args.dir
        base = os.path.join(out, "%03d" % number)
        raw = envelope.original_content
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        if self.args.raw_only:
            return
        message = email.message_from_bytes(raw, policy=email.policy.default)
        summary = {
            "mail_from": envelope.mail_from,
            "connection": envelope.connection,
            "rcpt_tos": envelope.rcpt_tos,
            "headers": {k.lower(): str(v) for k, v in message.items()},
            "header_names": [k for k, _ in message.items()],
            "text": "",
            "text_type": "",
            "attachments": [],
        }
        summary["html"] = ""
        summary["tree"] = tree(message)
        summary["inline"] = []
        for index, part in enumerate(message.walk()):
            if part.is_multipart():
                continue
            disposition = part.get_content_disposition()
            if disposition in ("attachment", "inline") and part.get_filename():
                # a picture, whether attached or shown inside the message: it keeps its file name
                name = part.get_filename() or ""
                path = "%s-%d.bin" % (base, index)
                with open(path, "wb") as f:
                    f.write(part.get_payload(decode=True))
                entry = {"filename": name, "type": part.get_content_type(), "path": path,
                         "disposition": disposition, "content_id": str(part.get("Content-ID", ""))}
                summary["attachments"].append(entry)
                if disposition == "inline":
                    summary["inline"].append(entry)
            elif part.get_content_type() == "text/plain":
                summary["text"] = part.get_content()
                summary["text_type"] = str(part.get("Content-Type"))
            elif part.get_content_type() == "text/html":
                summary["html"] = part.get_content()
        with open(base + ".json.tmp", "w", encoding="utf-8") as f:
            json.dump(summary, f, ensure_ascii=False)
        os.replace(base + ".json.tmp", base + ".json")


def tree(part):
    """The MIME structure as nested content types: "multipart/mixed(multipart/related(...), ...)"."""
    if part.is_multipart():
        return "%s(%s)" % (part.get_content_type(), ", ".join(tree(p) for p in part.get_payload()))
    return part.get_content_type()


class SilentServer(asyncio.Protocol):
    """Takes the connection and never says a word: no greeting, no reply."""

    def connection_made(self, transport):
        self.transport = transport


def authenticator(user, password, folder):
    def check(server, session, envelope, mechanism, auth_data):
        ok = (auth_data.login.decode() == user and auth_data.password.decode() == password)
        with open(os.path.join(folder, "auth.log"), "a") as log:  # each login tried, for the tests
            log.write("%s %s\n" % (mechanism, "ok" if ok else "refused"))
        return AuthResult(success=ok, handled=False)
    return check


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--user")
    parser.add_argument("--password")
    parser.add_argument("--delay", type=float, default=0)
    parser.add_argument("--drop-at-mail", type=int, default=0)
    parser.add_argument("--drop-after-data", action="store_true")
    parser.add_argument("--raw-only", action="store_true")
    parser.add_argument("--stall-data", action="store_true")
    parser.add_argument("--silent", action="store_true")
    parser.add_argument("--drop-first-data", type=int, default=0)
    parser.add_argument("--rate-limit", type=int, default=0)
    parser.add_argument("--rate-window", type=float, default=2.0)
    parser.add_argument("--drop-every", type=int, default=0)
    parser.add_argument("--tempfail-every", type=int, default=0)
    parser.add_argument("--busy-at", type=int, default=0)
    parser.add_argument("--stall-at", type=int, default=0)
    parser.add_argument("--stall-seconds", type=float, default=70)
    parser.add_argument("--log-only", action="store_true")
    args = parser.parse_args()
    if args.silent:
        return silent()

    options = {}
    if args.cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
        options.update(tls_context=context, require_starttls=True)
    if args.user:
        options.update(auth_required=True, authenticator=authenticator(args.user, args.password, args.dir),
                       auth_require_tls=bool(args.cert))
    for attempt in range(20):
        port = free_port()
        controller = Controller(Handler(args), hostname="127.0.0.1", port=port, **options)
        try:
            controller.start()
            break
        except Exception:
            time.sleep(0.05)
    else:
        sys.exit("no free port")
    print("READY %d" % port, flush=True)
    try:
        sys.stdin.read()  # runs until the test closes our input or ends us
    finally:
        controller.stop()


def silent():
    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(SilentServer, "127.0.0.1", 0))
    print("READY %d" % server.sockets[0].getsockname()[1], flush=True)
    loop.run_until_complete(loop.run_in_executor(None, sys.stdin.read))
    server.close()


if __name__ == "__main__":
    main()
