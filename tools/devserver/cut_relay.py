#!/usr/bin/env python3
"""A loopback relay in front of the development server's HTTP port that breaks off downloads.

    cut_relay.py UPSTREAM_PORT NAME COUNT PORT_FILE

Every GET goes on to 127.0.0.1:UPSTREAM_PORT; the first COUNT downloads whose path ends in /NAME
announce their whole length, send half the bytes and close the connection, as a dropped link
does. The relay writes its own port to PORT_FILE once it listens, and a line "cut PATH" to its
standard error for each download it broke off.
"""
import http.client
import http.server
import os
import sys
import threading

upstream, name, count, port_file = int(sys.argv[1]), sys.argv[2], int(sys.argv[3]), sys.argv[4]
left = {"count": count}
lock = threading.Lock()


class Relay(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        conn = http.client.HTTPConnection("127.0.0.1", upstream, timeout=30)
        conn.request("GET", self.path)
        reply = conn.getresponse()
        body = reply.read()
        conn.close()
        with lock:
            cut = self.path.endswith("/" + name) and reply.status == 200 and left["count"] > 0
            if cut:
                left["count"] -= 1
        self.send_response(reply.status)
        self.send_header("Content-Type", reply.getheader("Content-Type", "application/octet-stream"))
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body[: len(body) // 2] if cut else body)
        self.wfile.flush()
        self.close_connection = True
        if cut:
            print("cut " + self.path, file=sys.stderr, flush=True)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Relay)
with open(port_file + ".part", "w") as f:
    f.write(str(server.server_address[1]))
os.replace(port_file + ".part", port_file)
server.serve_forever()
