#!/usr/bin/env python3
"""A LAN transport peer written from the wire format alone (standard library only).

Used by the tests to talk to orvane-lanprobe from the other side: it captures every header it
receives and can send well-formed or hostile byte streams. Prints one JSON object per line.

Commands:
  serve --listen HOST:PORT        answer every request with the SHA-256 hex of what arrived
  send --connect HOST:PORT        send one payload request (pieces, compression, garbage prefix)
  send-file --connect HOST:PORT   send one file request with a chosen file name
  raw --connect HOST:PORT --hex H send bytes as given and report what comes back
  clip ACTION --connect HOST:PORT one clipboard action ("SetClipboardToText", "SetClipboardToImage",
                                  "SetClipboardToFiles", "SetDeviceArray", "requireFile") and its reply
                                  (--until-closed: then reads on until the connection ends)
--bind ADDR (send, send-file, clip) connects from that local address; serve --stall-files takes the
first piece of every pushed file and then neither asks for more nor replies.
The pairing exchange ("Pairing exchange": pair_connect, pair_accept, pair_as_initiator,
pair_as_responder) is for lan_middle.py.
--tls DIR (every command) runs each connection inside TLS as the clipboard's do: the certificate and
key of DIR/identity.crt and DIR/identity.key are shown, and only the certificates pinned in
DIR/paired.json are trusted (an orvane-lanprobe keys folder).
"""

import argparse
import hashlib
import hmac
import json
import os
import socket
import ssl
import struct
import sys
import threading
import time
import zlib

HEADER = struct.Struct("<bbibiibii")  # start, kind, randomFlag, metaEnc, metaTotal, metaCur, payEnc, payTotal, payCur
START = 0x7D
PAYLOAD, PAYLOAD_REQUEST, FILE, FILE_REQUEST = 1, 2, 3, 4
PRINT_LOCK = threading.Lock()


def emit(event_name, **fields):
    fields["event"] = event_name
    with PRINT_LOCK:
        sys.stdout.write(json.dumps(fields, sort_keys=True, separators=(",", ":")) + "\n")
        sys.stdout.flush()


def compact_json(obj):
    return json.dumps(obj, sort_keys=True, separators=(",", ":"), ensure_ascii=False).encode("utf-8")


def q_compress(data, level=4):
    """Qt's qCompress form: 4-byte big-endian length, then a zlib stream."""
    return struct.pack(">I", len(data)) + zlib.compress(data, level)


def q_uncompress(data):
    if not data:
        return b""
    (length,) = struct.unpack(">I", data[:4])
    out = zlib.decompress(data[4:]) if len(data) > 4 else b""
    if len(out) != length:
        raise ValueError("inflated length differs from the prefix")
    return out


def header(kind, random_flag, meta_enc=1, meta_total=-1, meta_cur=-1, pay_enc=1, pay_total=-1, pay_cur=-1):
    return HEADER.pack(START, kind, random_flag, meta_enc, meta_total, meta_cur, pay_enc, pay_total, pay_cur)


def piece_request(kind, random_flag):
    return header(kind, random_flag)


def payload_pieces(action, payload, append, random_flag, piece_size, compress):
    """Packages of one payload request, as the format cuts it."""
    meta = compact_json({"appendData": append, "targetActionFlag": action}) if (action or append) else b""
    meta_len = len(meta)
    if not payload:
        total = meta_len if meta_len else -1
        return [header(PAYLOAD, random_flag, 1, total, total, 1, -1, -1) + meta]
    packages = []
    offset = 0
    while offset < len(payload):
        length = len(payload) - offset if piece_size <= 0 else min(piece_size, len(payload) - offset)
        chunk = payload[offset:offset + length]
        enc = 1
        if compress:
            packed = q_compress(chunk)
            if compress == "always" or len(packed) < len(chunk):
                chunk, enc = packed, 2
        if meta_len:
            meta_cur = meta_len if offset == 0 else 0
            body = meta if offset == 0 else b""
            packages.append(header(PAYLOAD, random_flag, 1, meta_len, meta_cur, enc, len(payload), len(chunk)) + body + chunk)
        else:
            packages.append(header(PAYLOAD, random_flag, 1, -1, -1, enc, len(payload), len(chunk)) + chunk)
        offset += length
    return packages


def file_piece(random_flag, data, meta_obj):
    meta = compact_json(meta_obj)
    return header(FILE, random_flag, 1, len(meta), len(meta), 1, len(data), len(data)) + meta + data


class Package:
    def __init__(self, raw_header, meta, payload):
        (self.start, self.kind, self.random_flag, self.meta_enc, self.meta_total, self.meta_cur,
         self.pay_enc, self.pay_total, self.pay_cur) = HEADER.unpack(raw_header)
        self.raw_header = raw_header
        self.meta = q_uncompress(meta) if self.meta_enc == 2 else meta
        self.payload = q_uncompress(payload) if self.pay_enc == 2 else payload

    def meta_map(self):
        try:
            return json.loads(self.meta.decode("utf-8")) if self.meta else {}
        except ValueError:
            return {}


class Reader:
    """Cuts packages off a socket's byte stream; skips bytes until a valid-looking header."""

    def __init__(self, sock):
        self.sock = sock
        self.buffer = b""

    def _fill(self, n):
        while len(self.buffer) < n:
            data = self.sock.recv(1 << 20)
            if not data:
                return False
            self.buffer += data
        return True

    def next(self):
        while True:
            if not self._fill(24):
                return None
            fields = HEADER.unpack(self.buffer[:24])
            if fields[0] != START or fields[1] not in (1, 2, 3, 4) or fields[2] <= 0:
                self.buffer = self.buffer[1:]
                continue
            meta_len = max(fields[5], 0)
            pay_len = max(fields[8], 0)
            if not self._fill(24 + meta_len + pay_len):
                return None
            raw = self.buffer[:24]
            meta = self.buffer[24:24 + meta_len]
            payload = self.buffer[24 + meta_len:24 + meta_len + pay_len]
            self.buffer = self.buffer[24 + meta_len + pay_len:]
            return Package(raw, meta, payload)


def report_header(package):
    emit("header", kind=package.kind, randomFlag=package.random_flag, hex=package.raw_header.hex(),
         metaEncoding=package.meta_enc, payloadEncoding=package.pay_enc,
         payloadCurrent=package.pay_cur, payloadTotal=package.pay_total)


def host_port(text):
    host, _, port = text.rpartition(":")
    return host, int(port)


TLS_DIR = None


def tls_context(server):
    """The clipboard's TLS: own certificate, the pinned ones as the only trusted, TLS 1.2 or later."""
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER if server else ssl.PROTOCOL_TLS_CLIENT)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(os.path.join(TLS_DIR, "identity.crt"), os.path.join(TLS_DIR, "identity.key"))
    pinned = ""
    paired = os.path.join(TLS_DIR, "paired.json")
    if os.path.exists(paired):
        with open(paired, encoding="utf-8") as f:
            pinned = "".join(entry["certificate"] for entry in json.load(f).get("paired", []))
    if pinned:
        context.load_verify_locations(cadata=pinned)
    context.verify_mode = ssl.CERT_REQUIRED
    context.check_hostname = False
    return context


def connect(text, bind=None):
    sock = socket.create_connection(host_port(text), timeout=120,
                                    source_address=(bind, 0) if bind else None)
    sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    if TLS_DIR:
        try:
            sock = tls_context(False).wrap_socket(sock, server_hostname="orvane.invalid")
        except (ssl.SSLError, OSError) as error:
            emit("tlsRefused", error=str(error))
            raise
    return sock


def reply_packages(random_flag, payload):
    return payload_pieces("", payload, {}, random_flag, 1048576, False)


# ---------------------------------------------------------------------------------------------
# serve


def serve_connection(sock, args):
    reader = Reader(sock)
    pending = {}      # randomFlag -> [meta_map, payload bytes]
    files = {}        # randomFlag -> [meta_map, hasher, received]
    send_pieces = {}  # randomFlag -> remaining reply pieces
    while True:
        package = reader.next()
        if package is None:
            emit("closed")
            return
        report_header(package)
        rf = package.random_flag
        if package.kind == PAYLOAD:
            complete_alone = package.pay_cur == package.pay_total and package.meta_cur == package.meta_total
            if rf not in pending and complete_alone:
                meta, payload = package.meta_map(), package.payload
                emit("receiving", randomFlag=rf, index=0, current=len(payload), total=package.pay_total)
            else:
                if rf not in pending:
                    pending[rf] = [package.meta_map(), b""]
                entry = pending[rf]
                emit("receiving", randomFlag=rf, index=len(entry[1]), current=len(package.payload),
                     total=package.pay_total)
                entry[1] += package.payload
                if len(entry[1]) < package.pay_total:
                    sock.sendall(piece_request(PAYLOAD_REQUEST, rf))
                    emit("pieceRequestSent", randomFlag=rf)
                    continue
                meta, payload = pending.pop(rf)
            digest = hashlib.sha256(payload).hexdigest()
            fields = {"payload": payload.decode("utf-8", "replace")} if args.show_payload else {}
            emit("received", randomFlag=rf, kind="payload", bytes=len(payload), sha256=digest,
                 action=meta.get("targetActionFlag", ""), **fields)
            if args.no_reply:
                continue
            pieces = reply_packages(rf, digest.encode())
            sock.sendall(pieces[0])
            if len(pieces) > 1:
                send_pieces[rf] = pieces[1:]
        elif package.kind == FILE:
            if rf not in files:
                meta = package.meta_map()
                files[rf] = [meta, hashlib.sha256(), 0]
                emit("fileStarted", randomFlag=rf, name=meta.get("fileName", ""),
                     size=int(meta.get("fileSize", 0)), action=meta.get("targetActionFlag", ""))
                if getattr(args, "stall_files", False):
                    continue
            entry = files[rf]
            entry[1].update(package.payload)
            entry[2] += len(package.payload)
            if entry[2] < int(entry[0].get("fileSize", 0)):
                sock.sendall(piece_request(FILE_REQUEST, rf))
                continue
            meta, hasher, size = files.pop(rf)
            digest = hasher.hexdigest()
            emit("received", randomFlag=rf, kind="file", bytes=size, sha256=digest, name=meta.get("fileName", ""))
            if not args.no_reply:
                sock.sendall(reply_packages(rf, digest.encode())[0])
        elif package.kind == PAYLOAD_REQUEST:
            emit("pieceRequest", randomFlag=rf, bytes=len(package.raw_header))
            if send_pieces.get(rf):
                sock.sendall(send_pieces[rf].pop(0))


def command_serve(args):
    host, port = host_port(args.listen)
    server = socket.socket(socket.AF_INET6 if ":" in host else socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind((host, port))
    server.listen(16)
    emit("listening", port=server.getsockname()[1])
    while True:
        sock, _ = server.accept()
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        emit("accepted")
        threading.Thread(target=serve_tls_connection if TLS_DIR else serve_connection, args=(sock, args),
                         daemon=True).start()


def serve_tls_connection(sock, args):
    try:
        sock = tls_context(True).wrap_socket(sock, server_side=True)
    except (ssl.SSLError, OSError) as error:
        emit("tlsRefused", error=str(error))
        sock.close()
        return
    serve_connection(sock, args)


# ---------------------------------------------------------------------------------------------
# send


def make_payload(args):
    if args.payload_zeros is not None:
        return b"\0" * args.payload_zeros
    if args.payload_bytes is not None:
        return os.urandom(args.payload_bytes)
    if args.payload_text is not None:
        return args.payload_text.encode("utf-8")
    return b""


def exchange(sock, first_bytes, rest, kind_request, random_flag, wait_reply, timeout, ping_flag=None,
             both=False, until_closed=False):
    """Writes the first package, answers piece requests from `rest`, and waits for the reply to
    random_flag (with ping_flag: for the reply to that later request, and with `both` for both replies,
    in either order; with until_closed: then goes on reading until the other side ends the
    connection). Returns the reply payload to random_flag."""
    sock.sendall(first_bytes)
    reader = Reader(sock)
    sock.settimeout(timeout)
    reply = None
    wanted = {ping_flag, random_flag} if (ping_flag is not None and both) else \
        {ping_flag if ping_flag is not None else random_flag}
    try:
        while wait_reply:
            package = reader.next()
            if package is None:
                emit("closed")
                return reply
            report_header(package)
            if package.kind == kind_request:
                emit("pieceRequest", randomFlag=package.random_flag, bytes=len(package.raw_header))
                if package.random_flag == random_flag and rest:
                    sock.sendall(rest.pop(0))
                continue
            if package.kind == PAYLOAD and package.random_flag in (random_flag, ping_flag):
                emit("reply", randomFlag=package.random_flag, hex=package.raw_header.hex(),
                     payload=package.payload.decode("utf-8", "replace"))
                if package.random_flag == random_flag:
                    reply = package.payload
                wanted.discard(package.random_flag)
                if not wanted and not until_closed:
                    return reply
                continue
            if package.kind == PAYLOAD:
                emit("request", randomFlag=package.random_flag, hex=package.raw_header.hex(),
                     action=package.meta_map().get("targetActionFlag", ""))
    except socket.timeout:
        emit("timeout")
    except ConnectionResetError:
        emit("closed")
    return reply


def command_send(args):
    payload = make_payload(args)
    compress = "always" if args.compress_always else bool(args.compress)
    # Requests named by --before go first, in the same write, numbered from --random-flag with the
    # payload "abc"; the main request follows with the next number.
    before = [payload_pieces(action, b"abc", {}, args.random_flag + i, -1, False)[0]
              for i, action in enumerate(args.before or [])]
    random_flag = args.random_flag + len(before)
    pieces = payload_pieces(args.action, payload, json.loads(args.append), random_flag, args.piece_size, compress)
    for p in before + pieces:
        emit("sentHeader", hex=p[:24].hex(), bytes=len(p))
    emit("sent", randomFlag=random_flag, bytes=len(payload), sha256=hashlib.sha256(payload).hexdigest(),
         pieces=len(pieces))
    sock = connect(args.connect, args.bind)
    prefix = bytes.fromhex(args.prefix_hex) if args.prefix_hex else b""
    first = prefix + b"".join(before) + pieces[0]
    if args.then_hex:
        first += bytes.fromhex(args.then_hex)
    exchange(sock, first, pieces[1:], PAYLOAD_REQUEST, random_flag, not args.no_wait, args.timeout)
    sock.close()


def command_send_file(args):
    data = os.urandom(args.data_bytes) if args.data_bytes else b""
    piece = args.piece_size
    now = int(time.time() * 1000)
    name = bytes.fromhex(args.name_hex).decode("utf-8") if args.name_hex is not None else args.name
    meta = {"appendData": {}, "targetActionFlag": args.action, "fileName": name, "fileSize": len(data),
            "filePermissions": args.permissions, "fileCreatedTime": now, "fileLastModifiedTime": now,
            "fileLastReadTime": now}
    if args.declared_size is not None:
        meta["fileSize"] = args.declared_size
    later_meta = {"appendData": {}, "targetActionFlag": ""}
    chunks = [data[i:i + piece] for i in range(0, len(data), piece)] or [b""]
    packages = [file_piece(args.random_flag, chunks[0], meta)]
    packages += [file_piece(args.random_flag, c, later_meta) for c in chunks[1:]]
    emit("sent", randomFlag=args.random_flag, bytes=len(data), sha256=hashlib.sha256(data).hexdigest())
    sock = connect(args.connect, args.bind)
    first = packages[0]
    ping_flag = None
    if args.ping:
        # A request behind the file on the same connection: its reply shows the file was handled.
        ping_flag = args.random_flag + 1
        first += payload_pieces("ping", b"ping", {}, ping_flag, -1, False)[0]
    exchange(sock, first, packages[1:], FILE_REQUEST, args.random_flag, True, args.timeout, ping_flag,
             args.expect_reply)
    sock.close()


def command_raw(args):
    sock = connect(args.connect)
    sock.sendall(bytes.fromhex(args.hex))
    emit("written", bytes=len(args.hex) // 2)
    sock.settimeout(args.timeout)
    reader = Reader(sock)
    try:
        while True:
            package = reader.next()
            if package is None:
                emit("closed")
                return
            report_header(package)
    except socket.timeout:
        emit("timeout")
    except ConnectionResetError:
        emit("closed")


def command_clip(args):
    if args.file is not None:
        with open(args.file, "rb") as f:
            payload = f.read()
    elif args.hex is not None:
        payload = bytes.fromhex(args.hex)
    elif args.json is not None:
        payload = compact_json(json.loads(args.json))
    elif args.text is not None:
        payload = compact_json({"text": args.text})
    else:
        payload = b""
    pieces = payload_pieces(args.action, payload, {}, 1, 1048576, False)
    emit("sent", action=args.action, bytes=len(payload))
    sock = connect(args.connect, args.bind)
    reply = exchange(sock, pieces[0], pieces[1:], PAYLOAD_REQUEST, 1, True, args.timeout,
                     until_closed=args.until_closed)
    if reply is None:
        emit("noReply")
    sock.close()


# The pairing exchange (docs/lan-protocol.md, "Pairing exchange").
PAIRING_NONCE_BYTES = 16


def der_element(data, offset):
    """(tag, content start, end) of the DER element at offset."""
    tag = data[offset]
    length = data[offset + 1]
    start = offset + 2
    if length & 0x80:
        count = length & 0x7F
        length = int.from_bytes(data[start:start + count], "big")
        start += count
    return tag, start, start + length


def public_key_of_certificate(der):
    """The SubjectPublicKeyInfo block (DER) of an X.509 certificate (DER)."""
    _, start, _ = der_element(der, 0)  # Certificate
    _, offset, _ = der_element(der, start)  # tbsCertificate
    if der[offset] == 0xA0:  # [0] version
        offset = der_element(der, offset)[2]
    for _ in range(5):  # serial, signature, issuer, validity, subject
        offset = der_element(der, offset)[2]
    return der[offset:der_element(der, offset)[2]]


def certificate_der(path):
    with open(path, "rb") as f:
        data = f.read()
    return ssl.PEM_cert_to_DER_cert(data.decode("ascii")) if data.startswith(b"-----") else data


def pairing_keys(label, initiator_key, responder_key):
    return (b"orvane LAN pairing " + label + b" v2" + struct.pack(">I", len(initiator_key)) + initiator_key +
            struct.pack(">I", len(responder_key)) + responder_key)


def pairing_commitment(initiator_key, responder_key, responder_nonce):
    return hmac.new(responder_nonce, pairing_keys(b"commitment", initiator_key, responder_key),
                    hashlib.sha256).digest()


def pairing_code(initiator_key, responder_key, initiator_nonce, responder_nonce):
    digest = hashlib.sha256(pairing_keys(b"code", initiator_key, responder_key) + initiator_nonce +
                            responder_nonce).digest()
    return "%06d" % (int.from_bytes(digest[:8], "big") % 1000000)


def pairing_context(server, keys, peer_certificate):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER if server else ssl.PROTOCOL_TLS_CLIENT)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(os.path.join(keys, "identity.crt"), os.path.join(keys, "identity.key"))
    context.load_verify_locations(cadata=certificate_der(peer_certificate))
    context.verify_mode = ssl.CERT_REQUIRED
    context.check_hostname = False
    return context


class PairingLink:
    """One TLS connection of the pairing exchange: one JSON object per line."""

    def __init__(self, sock, keys):
        self.sock = sock
        self.buffer = b""
        self.own_key = public_key_of_certificate(certificate_der(os.path.join(keys, "identity.crt")))
        self.peer_key = public_key_of_certificate(sock.getpeercert(binary_form=True))

    def send(self, **message):
        self.sock.sendall(compact_json(message) + b"\n")

    def receive(self):
        while b"\n" not in self.buffer:
            data = self.sock.recv(4096)
            if not data:
                return None
            self.buffer += data
        line, self.buffer = self.buffer.split(b"\n", 1)
        return json.loads(line)

    def expect(self, step):
        message = self.receive()
        if message is None or message.get("step") != step:
            emit("unexpected", wanted=step, message=message)
            raise ConnectionError("expected %s, got %r" % (step, message))
        return message

    def wait_for_end(self):
        """Reports every message until the other side closes."""
        while True:
            message = self.receive()
            if message is None:
                emit("closed")
                return
            emit("received", step=message.get("step"))


def pair_connect(address, keys, peer_certificate, bind=None, timeout=60):
    sock = socket.create_connection(host_port(address), timeout=timeout,
                                    source_address=(bind, 0) if bind else None)
    tls = pairing_context(False, keys, peer_certificate).wrap_socket(sock, server_hostname="orvane.invalid")
    return PairingLink(tls, keys)


def pair_accept(address, keys, peer_certificate, timeout=60):
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(host_port(address))
    server.listen(4)
    emit("ready")
    sock, _ = server.accept()
    sock.settimeout(timeout)
    tls = pairing_context(True, keys, peer_certificate).wrap_socket(sock, server_side=True)
    return PairingLink(tls, keys)


def pair_as_initiator(link, nonce=None):
    """hello, commit, nonce, reveal: the code, or None when the reveal breaks the commitment."""
    link.send(step="hello", version=2)
    commitment = bytes.fromhex(link.expect("commit")["commitment"])
    emit("commitment", hex=commitment.hex())
    nonce = nonce or os.urandom(PAIRING_NONCE_BYTES)
    link.send(step="nonce", nonce=nonce.hex())
    revealed = bytes.fromhex(link.expect("reveal")["nonce"])
    if pairing_commitment(link.own_key, link.peer_key, revealed) != commitment:
        emit("revealBroken")
        return None
    return pairing_code(link.own_key, link.peer_key, nonce, revealed)


def pair_as_responder(link, choose_reveal=lambda theirs, committed: committed):
    """hello, commit, nonce, reveal: the initiator's digits and whether the nonce revealed is another
    than the one committed to; choose_reveal(their nonce, the committed one) picks it."""
    link.expect("hello")
    # The commitment goes out before the initiator's nonce is known: whatever comes next, it is bound.
    committed = os.urandom(PAIRING_NONCE_BYTES)
    link.send(step="commit", commitment=pairing_commitment(link.peer_key, link.own_key, committed).hex())
    emit("committed")
    theirs = bytes.fromhex(link.expect("nonce")["nonce"])
    emit("nonce")
    revealed = choose_reveal(theirs, committed)
    link.send(step="reveal", nonce=revealed.hex())
    return pairing_code(link.peer_key, link.own_key, theirs, revealed), revealed != committed


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)

    p = sub.add_parser("serve")
    p.add_argument("--listen", required=True)
    p.add_argument("--no-reply", action="store_true")
    p.add_argument("--stall-files", action="store_true")
    p.add_argument("--show-payload", action="store_true", help="print each received payload as text")
    p.set_defaults(run=command_serve)

    p = sub.add_parser("send")
    p.add_argument("--connect", required=True)
    p.add_argument("--action", default="probe")
    p.add_argument("--append", default="{}")
    p.add_argument("--random-flag", type=int, default=1)
    p.add_argument("--piece-size", type=int, default=1048576)
    p.add_argument("--payload-bytes", type=int)
    p.add_argument("--payload-zeros", type=int)
    p.add_argument("--payload-text")
    p.add_argument("--compress", action="store_true", help="compress pieces that shrink")
    p.add_argument("--compress-always", action="store_true", help="compress every piece, grown or not")
    p.add_argument("--prefix-hex", help="bytes written before the first package")
    p.add_argument("--then-hex", help="bytes written right after the first package, in the same write")
    p.add_argument("--no-wait", action="store_true")
    p.add_argument("--before", action="append", help="an action to request first (repeatable)")
    p.add_argument("--bind")
    p.add_argument("--timeout", type=float, default=60)
    p.set_defaults(run=command_send)

    p = sub.add_parser("send-file")
    p.add_argument("--connect", required=True)
    p.add_argument("--name")
    p.add_argument("--name-hex", help="the file name as UTF-8 hex (for names with NUL)")
    p.add_argument("--ping", action="store_true", help="send a request behind the file and wait for its reply")
    p.add_argument("--expect-reply", action="store_true", help="with --ping, wait for the file's reply as well")
    p.add_argument("--action", default="probe")
    p.add_argument("--data-bytes", type=int, default=0)
    p.add_argument("--declared-size", type=int)
    p.add_argument("--permissions", type=int, default=0x6600)
    p.add_argument("--bind")
    p.add_argument("--random-flag", type=int, default=1)
    p.add_argument("--piece-size", type=int, default=1048576)
    p.add_argument("--timeout", type=float, default=60)
    p.set_defaults(run=command_send_file)

    p = sub.add_parser("raw")
    p.add_argument("--connect", required=True)
    p.add_argument("--hex", required=True)
    p.add_argument("--timeout", type=float, default=30)
    p.set_defaults(run=command_raw)

    p = sub.add_parser("clip")
    p.add_argument("action")
    p.add_argument("--connect", required=True)
    p.add_argument("--bind")
    p.add_argument("--text", help='the map {"text": TEXT}')
    p.add_argument("--json", help="a map payload, sent as compact JSON")
    p.add_argument("--file", help="the payload is this file's bytes")
    p.add_argument("--hex", help="the payload as hex")
    p.add_argument("--until-closed", action="store_true",
                   help="after the reply, read on until the other side ends the connection")
    p.add_argument("--timeout", type=float, default=60)
    p.set_defaults(run=command_clip)

    for p in sub.choices.values():
        p.add_argument("--tls", metavar="DIR", help="run every connection inside TLS with the keys of DIR")
    args = parser.parse_args()
    global TLS_DIR
    TLS_DIR = getattr(args, "tls", None)
    try:
        args.run(args)
    except (ssl.SSLError, ConnectionError) as error:
        emit("closed", error=str(error))


if __name__ == "__main__":
    main()
