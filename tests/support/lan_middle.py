#!/usr/bin/env python3
"""A host in the middle of a LAN test (standard library only). Prints one JSON object per line.

listen --address ADDR --ports P,P,...
    Listens on each port as a stranger would, accepts whatever comes and records it:
    {"event": "accepted", "port": P, "from": ADDR} and {"event": "received", "port": P, "bytes": N}.
relay --listen ADDR --ports P,P,... --to ADDR [--device IF] --record FILE
    For each connection to ADDR:P opens one to the --to address on the same port (through --device:
    the relay host may hold the --to address itself, to catch the traffic meant for it) and copies
    the bytes both ways unchanged, appending every byte it relays to FILE:
    {"event": "relaying", "port": P}, {"event": "relayed", "port": P, "bytes": N} per chunk.
pair-relay --listen ADDR:PORT --keys-a DIR --cert-a FILE --to ADDR:PORT --keys-b DIR --cert-b FILE [--forge]
    A computer in the middle of a pairing (docs/lan-protocol.md, "Pairing exchange"): it takes A's
    attempt as the responder under the keys of --keys-a (announced to A as B), runs its own attempt
    with B under the keys of --keys-b (announced to B as A), and tries to make A show B's digits:
    {"event": "committed"} (to A, before A's nonce is known), {"event": "nonce"} (A's came),
    {"event": "codes", "a": A_CODE, "b": B_CODE, "forged": bool}. With --forge it reveals to A not the
    nonce it committed to but one it searched for, for which A's digits would be B's.
Both print {"event": "ready"} once they listen, and run until killed.
"""

import argparse
import hashlib
import json
import os
import socket
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lanpeer  # noqa: E402  (the pairing exchange, as a peer writes it from the protocol notes)

LOCK = threading.Lock()


def emit(event_name, **fields):
    fields["event"] = event_name
    with LOCK:
        sys.stdout.write(json.dumps(fields, sort_keys=True) + "\n")
        sys.stdout.flush()


def listener(address, port):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind((address, port))
    s.listen(16)
    return s


def serve_forever(sockets, handle):
    for s in sockets:
        threading.Thread(target=accept_loop, args=(s, handle), daemon=True).start()
    emit("ready")
    threading.Event().wait()


def accept_loop(server, handle):
    port = server.getsockname()[1]
    while True:
        conn, peer = server.accept()
        threading.Thread(target=handle, args=(conn, peer, port), daemon=True).start()


def command_listen(args):
    def record(conn, peer, port):
        emit("accepted", port=port, **{"from": peer[0]})
        while True:
            data = conn.recv(65536)
            if not data:
                break
            emit("received", port=port, bytes=len(data))
        conn.close()

    serve_forever([listener(args.address, p) for p in args.ports], record)


def command_relay(args):
    record_lock = threading.Lock()
    record = open(args.record, "ab", buffering=0)

    def pump(source, sink, port):
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                with record_lock:
                    record.write(data)
                emit("relayed", port=port, bytes=len(data))
                sink.sendall(data)
        except OSError:
            pass
        for s in (source, sink):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def relay(conn, peer, port):
        onward = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        if args.device:
            onward.setsockopt(socket.SOL_SOCKET, socket.SO_BINDTODEVICE, args.device.encode())
        try:
            onward.connect((args.to, port))
        except OSError as error:
            emit("refused", port=port, error=str(error))
            conn.close()
            return
        emit("relaying", port=port, **{"from": peer[0]})
        threading.Thread(target=pump, args=(onward, conn, port), daemon=True).start()
        pump(conn, onward, port)

    serve_forever([listener(args.listen, p) for p in args.ports], relay)


def command_pair_relay(args):
    a = lanpeer.pair_accept(args.listen, args.keys_a, args.cert_a)
    b = None
    b_code = None

    def reveal(a_nonce, committed):
        nonlocal b, b_code
        b = lanpeer.pair_connect(args.to, args.keys_b, args.cert_b)
        b_code = lanpeer.pair_as_initiator(b)
        if not args.forge:
            return committed
        # What it would need: a nonce for which A's digits are B's. It finds one, and cannot use it.
        # (a second's search in a million tries, here with a cap; without a match it reveals one anyway)
        prefix = hashlib.sha256(lanpeer.pairing_keys(b"code", a.peer_key, a.own_key) + a_nonce)
        wanted = int(b_code)
        start = os.urandom(8)
        deadline = time.monotonic() + 30
        count = 0
        while time.monotonic() < deadline:
            for _ in range(10000):
                count += 1
                candidate = start + count.to_bytes(8, "big")
                digest = prefix.copy()
                digest.update(candidate)
                if int.from_bytes(digest.digest()[:8], "big") % 1000000 == wanted:
                    return candidate
        return start + os.urandom(8)

    a_code, forged = lanpeer.pair_as_responder(a, reveal)
    emit("codes", a=a_code, b=b_code, forged=forged)
    threading.Thread(target=b.wait_for_end, daemon=True).start()
    a.wait_for_end()
    threading.Event().wait()


def ports(text):
    return [int(p) for p in text.split(",") if p]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("listen")
    p.add_argument("--address", required=True)
    p.add_argument("--ports", type=ports, required=True)
    p.set_defaults(run=command_listen)
    p = sub.add_parser("relay")
    p.add_argument("--listen", required=True)
    p.add_argument("--ports", type=ports, required=True)
    p.add_argument("--to", required=True)
    p.add_argument("--device")
    p.add_argument("--record", required=True)
    p.set_defaults(run=command_relay)
    p = sub.add_parser("pair-relay")
    p.add_argument("--listen", required=True)
    p.add_argument("--keys-a", required=True)
    p.add_argument("--cert-a", required=True)
    p.add_argument("--to", required=True)
    p.add_argument("--keys-b", required=True)
    p.add_argument("--cert-b", required=True)
    p.add_argument("--forge", action="store_true")
    p.set_defaults(run=command_pair_relay)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
