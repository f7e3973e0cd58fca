#!/usr/bin/python3
"""FTP server for the tests of the FTP backends, on a free loopback port.

Prints "port N" once it listens. Every command it receives is appended to the log file, the
argument of PASS masked, so that tests can see what reached the server.
"""
import argparse
import os
import signal
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

try:
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
except ImportError:
    TLS_DTPHandler = TLS_FTPHandler = None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--mode", choices=["plain", "explicit", "implicit"], default="plain")
    parser.add_argument("--cert")
    parser.add_argument("--fault", choices=["none", "close-download", "stall",
                                            "iis"], default="none")
    parser.add_argument("--fault-bytes", type=int, default=1000)
    parser.add_argument("--rate", type=int, default=0, help="bytes a second on data connections")
    parser.add_argument("--perm", default="elradfmwMT", help="rights of the account")
    parser.add_argument("--login-attempts", type=int, default=0,
                        help="wrong passwords before the server drops the connection; "
                             "refusals then come at once")
    parser.add_argument("--home", help="folder below the root that the account starts in")
    parser.add_argument("--die-after-stor", type=int, default=0,
                        help="end with SIGKILL once this many uploads were received")
    parser.add_argument("--refuse-dele", default="",
                        help="answer 550 to DELE of a file of this name")
    parser.add_argument("--refuse-stor", default="",
                        help="answer 550 to STOR of a file of this name, --refuse-stor-times times")
    parser.add_argument("--refuse-stor-times", type=int, default=1)
    options = parser.parse_args()

    log = open(options.log, "a", buffering=1)
    tls = options.mode != "plain"
    base_handler = TLS_FTPHandler if tls else FTPHandler
    base_dtp = TLS_DTPHandler if tls else (ThrottledDTPHandler if options.rate else DTPHandler)
    if options.rate:
        base_dtp.read_limit = options.rate
        base_dtp.write_limit = options.rate

    class DataChannel(base_dtp):
        sent = 0

        def readable(self):
            # The TLS handshake of a data connection that the client opens before the transfer
            # command needs reading, though no receive is pending yet.
            if getattr(self, "_ssl_accepting", False):
                return True
            return super().readable()

        def send(self, data):
            if options.fault == "stall" and self.sent >= options.fault_bytes:
                return 0
            if options.fault == "close-download" and self.sent >= options.fault_bytes:
                self.close()
                return 0
            count = super().send(data)
            self.sent += count
            return count

    class Handler(base_handler):
        dtp_handler = DataChannel
        use_sendfile = False
        passive_ports = None
        permit_foreign_addresses = False

        def pre_process_command(self, line, cmd, arg):
            shown = "PASS ****" if cmd == "PASS" else line
            log.write(shown + "\n")
            super().pre_process_command(line, cmd, arg)

        if options.login_attempts:
            max_login_attempts = options.login_attempts
            auth_failed_timeout = 0

        def handle_auth_success(self, home, password, msg_login):
            super().handle_auth_success(home, password, msg_login)
            if options.home:
                self.fs.cwd = options.home

        received = 0

        def on_file_received(self, file):
            Handler.received += 1
            if options.die_after_stor and Handler.received >= options.die_after_stor:
                os.kill(os.getpid(), signal.SIGKILL)

        def ftp_DELE(self, path):
            if options.refuse_dele and os.path.basename(path) == options.refuse_dele:
                self.respond("550 Permission denied.")
                return None
            return super().ftp_DELE(path)

        stor_refusals = 0

        def ftp_STOR(self, file, mode="w"):
            if (options.refuse_stor and os.path.basename(file) == options.refuse_stor
                    and Handler.stor_refusals < options.refuse_stor_times):
                Handler.stor_refusals += 1
                self.respond("550 Storing refused by the test.")
                return None
            return super().ftp_STOR(file, mode)

        def ftp_LIST(self, path):
            if options.fault != "iis":
                return super().ftp_LIST(path)
            listing = ("07-04-11  11:15AM       <DIR>          scripts\r\n"
                       "12-31-98  12:30PM                 2450 style.css\r\n")
            return self.push_dtp_data(listing.encode(), cmd="LIST")

        if options.mode == "implicit":
            def handle(self):
                self.secure_connection(self.ssl_context)

            def handle_ssl_established(self):
                if not getattr(self, "_greeted", False):
                    self._greeted = True
                    self._pbsz = True
                    self._prot = True
                    FTPHandler.handle(self)

    if tls:
        Handler.certfile = options.cert
        Handler.tls_control_required = True
        Handler.tls_data_required = True
    authorizer = DummyAuthorizer()
    authorizer.add_user(options.user, options.password, options.root, perm=options.perm)
    Handler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", options.port), Handler)
    print("port %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
