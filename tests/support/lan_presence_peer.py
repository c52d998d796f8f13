#!/usr/bin/env python3
"""A stand-in LAN node for presence tests (standard library only).

listen: binds the presence port (address reuse on, like a real node), joins the group on one local
    address and prints one JSON line per datagram it receives:
        {"event": "datagram", "src": "198.18.0.1", "dst": "228.12.23.34", "data": "<text>"}
    "dst" is the datagram's destination (group, broadcast or unicast address). It prints
    {"event": "ready"} once it listens. Lines on stdin ask it to send from the presence port:
        {"to": "198.18.0.1", "data": "<text>"}      -> {"event": "sent", "to": ..., "count": n}
    End of stdin only stops the reading of commands; it listens until killed.
send: sends each DATA argument to --to:--port from an ephemeral port, then exits.

Only for loopback and test namespaces: it refuses to start when it sees other interfaces.
"""

import argparse
import json
import os
import selectors
import socket
import struct
import sys

ALLOWED_INTERFACES = {"lo", "lan0", "lan1"}
IP_PKTINFO = getattr(socket, "IP_PKTINFO", 8)


def emit(obj):
    sys.stdout.write(json.dumps(obj, sort_keys=True) + "\n")
    sys.stdout.flush()


def check_isolated():
    names = {name for _, name in socket.if_nameindex()}
    extra = names - ALLOWED_INTERFACES
    if extra:
        sys.exit("lan_presence_peer: refusing to run beside interfaces %s" % sorted(extra))


def open_listener(group, port, iface):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
    s.setsockopt(socket.IPPROTO_IP, IP_PKTINFO, 1)
    s.bind(("0.0.0.0", port))
    s.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP,
                 socket.inet_aton(group) + socket.inet_aton(iface))
    s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton(iface))
    s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_LOOP, 0)
    s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 1)
    return s


def receive(s):
    data, ancdata, _, src = s.recvmsg(65536, socket.CMSG_SPACE(12))
    dst = None
    for level, kind, value in ancdata:
        if level == socket.IPPROTO_IP and kind == IP_PKTINFO:
            # struct in_pktinfo { int ifindex; in_addr spec_dst; in_addr addr; }
            dst = socket.inet_ntoa(value[8:12])
    emit({"event": "datagram", "src": src[0], "dst": dst,
          "data": data.decode("utf-8", errors="replace")})


def listen(args):
    s = open_listener(args.group, args.port, args.iface)
    sel = selectors.DefaultSelector()
    sel.register(s, selectors.EVENT_READ, "socket")
    try:
        sel.register(sys.stdin.buffer, selectors.EVENT_READ, "stdin")
    except PermissionError:
        pass  # a regular file or /dev/null: no commands to read
    emit({"event": "ready"})
    sent = 0
    pending = b""
    while True:
        for key, _ in sel.select():
            if key.data == "socket":
                receive(s)
                continue
            chunk = os.read(sys.stdin.fileno(), 65536)
            if not chunk:
                sel.unregister(sys.stdin.buffer)
                continue
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                if not line.strip():
                    continue
                command = json.loads(line)
                s.sendto(command["data"].encode("utf-8"), (command["to"], args.port))
                sent += 1
                emit({"event": "sent", "to": command["to"], "count": sent})


def send(args):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
    if args.source:
        s.bind((args.source, 0))
    if args.iface:
        s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton(args.iface))
    for text in args.data:
        s.sendto(text.encode("utf-8"), (args.to, args.port))
    s.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="mode", required=True)
    p = sub.add_parser("listen")
    p.add_argument("--group", required=True)
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--iface", required=True, help="local address to join the group on")
    p = sub.add_parser("send")
    p.add_argument("--to", required=True)
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--iface", help="local address for multicast sends")
    p.add_argument("--source", help="local address to send from")
    p.add_argument("data", nargs="+")
    args = parser.parse_args()
    check_isolated()
    if args.mode == "listen":
        listen(args)
    else:
        send(args)


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
