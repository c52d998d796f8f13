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
Both print {"event": "ready"} once they listen, and run until killed.
"""

import argparse
import json
import socket
import sys
import threading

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
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        pass
