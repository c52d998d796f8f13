// orvane-tlscopy: the benches' TLS reference. The plain socket copy of orvane-lanprobe (`--raw`: per
// file a 4-byte little-endian name length, the name, an 8-byte little-endian length and the bytes; a
// name length of 0 ends the stream; the reply is one line) inside raw OpenSSL: blocking POSIX sockets,
// TLS 1.3 only with TLS_AES_256_GCM_SHA384, both sides showing a self-signed P-256 certificate and
// trusting only the other's, 1 MiB buffers. No event loop and no Qt: what TLS itself costs.
// A TLS record holds 16 KiB at most: the sender's records leave in one socket write per 256 KiB slice
// of a buffer and the receiver writes its file a whole buffer at a time, as the transport does, so
// that no side pays system calls or cache misses per MiB the others do not.
//
//   orvane-tlscopy keys --dir DIR
//   orvane-tlscopy serve --listen HOST:PORT --receive-dir DIR --keys DIR --peer CERT
//   orvane-tlscopy send --connect HOST:PORT --keys DIR --peer CERT (--file PATH | --files DIR)
//
// Events are JSON lines on standard output: {"event":"listening","port":N}, and for the sender
// {"event":"reply","bytes":..,"files":..,"ms":..,"mbps":..,"filesPerSecond":..,"protocol":..,"cipher":..}.
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr size_t bufferSize = 1024 * 1024;
// What the sender hands TLS at a time, each slice encrypted and sent on before the next: as the
// transport does, so that both pass over data still in the cache.
constexpr size_t sliceSize = 256 * 1024;

struct Fd {
    explicit Fd(int value = -1) : fd(value) {}
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int fd;
};

template <typename T, void (*Free)(T *)> struct Deleter {
    void operator()(T *p) const { Free(p); }
};
using Ctx = std::unique_ptr<SSL_CTX, Deleter<SSL_CTX, SSL_CTX_free>>;
using Ssl = std::unique_ptr<SSL, Deleter<SSL, SSL_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;

int fail(const std::string &what)
{
    unsigned long code = ERR_get_error();
    char detail[256] = "";
    if (code)
        ERR_error_string_n(code, detail, sizeof(detail));
    std::printf("{\"event\":\"failed\",\"message\":\"%s: %s%s\"}\n", what.c_str(), detail,
                code ? "" : std::strerror(errno));
    std::fflush(stdout);
    return 1;
}

std::map<std::string, std::string> options(int argc, char **argv, int from)
{
    std::map<std::string, std::string> out;
    for (int i = from; i + 1 < argc; i += 2)
        out[argv[i]] = argv[i + 1];
    return out;
}

bool splitHostPort(const std::string &text, sockaddr_in *address)
{
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return false;
    std::memset(address, 0, sizeof(*address));
    address->sin_family = AF_INET;
    address->sin_port = htons(static_cast<uint16_t>(std::stoi(text.substr(colon + 1))));
    return ::inet_pton(AF_INET, text.substr(0, colon).c_str(), &address->sin_addr) == 1;
}

int makeKeys(const std::string &dir)
{
    ::mkdir(dir.c_str(), 0700);
    Key key(EVP_EC_gen("P-256"));
    Cert cert(X509_new());
    if (!key || !cert)
        return fail("key generation");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -86400);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400L * 365);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("orvane-bench"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    if (!X509_sign(cert.get(), key.get(), EVP_sha256()))
        return fail("certificate");
    FILE *keyFile = std::fopen((dir + "/key.pem").c_str(), "w");
    FILE *certFile = std::fopen((dir + "/cert.pem").c_str(), "w");
    const bool written = keyFile && certFile &&
                         PEM_write_PrivateKey(keyFile, key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
                         PEM_write_X509(certFile, cert.get());
    if (keyFile)
        std::fclose(keyFile);
    if (certFile)
        std::fclose(certFile);
    return written ? 0 : fail("writing the keys");
}

// TLS 1.3 with AES-256-GCM only; our certificate shown, the peer's the only one trusted.
Ctx context(bool server, const std::string &keys, const std::string &peer)
{
    Ctx ctx(SSL_CTX_new(server ? TLS_server_method() : TLS_client_method()));
    if (!ctx)
        return nullptr;
    SSL_CTX_set_min_proto_version(ctx.get(), TLS1_3_VERSION);
    SSL_CTX_set_max_proto_version(ctx.get(), TLS1_3_VERSION);
    if (!SSL_CTX_set_ciphersuites(ctx.get(), "TLS_AES_256_GCM_SHA384") ||
        SSL_CTX_use_certificate_file(ctx.get(), (keys + "/cert.pem").c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx.get(), (keys + "/key.pem").c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_load_verify_locations(ctx.get(), peer.c_str(), nullptr) != 1)
        return nullptr;
    SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    return ctx;
}

bool sslWriteAll(SSL *ssl, const char *data, size_t size)
{
    while (size > 0) {
        const int n = SSL_write(ssl, data, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool sslReadAll(SSL *ssl, char *data, size_t size)
{
    while (size > 0) {
        const int n = SSL_read(ssl, data, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void noDelay(int socket)
{
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
}

uint32_t le32(const char *p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

int64_t le64(const char *p)
{
    int64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// One connection's stream of files into dir; the reply line is the count of bytes received.
bool receiveFiles(SSL *ssl, const std::string &dir, char *buffer)
{
    int64_t bytes = 0;
    for (;;) {
        char prefix[8];
        if (!sslReadAll(ssl, prefix, 4))
            return false;
        const uint32_t nameLength = le32(prefix);
        if (nameLength == 0)
            break;
        if (nameLength > 4096 || !sslReadAll(ssl, buffer, nameLength) || !sslReadAll(ssl, prefix, 8))
            return false;
        const std::string name(buffer, nameLength);
        if (name.find('/') != std::string::npos || name == "." || name == "..")
            return false;
        int64_t left = le64(prefix);
        const Fd file(::open((dir + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.fd < 0)
            return false;
        while (left > 0) {
            const size_t piece = static_cast<size_t>(std::min<int64_t>(left, bufferSize));
            if (!sslReadAll(ssl, buffer, piece) || !writeAll(file.fd, buffer, piece))
                return false;
            left -= static_cast<int64_t>(piece);
            bytes += static_cast<int64_t>(piece);
        }
    }
    const std::string reply = std::to_string(bytes) + "\n";
    return sslWriteAll(ssl, reply.data(), reply.size());
}

int serve(const std::map<std::string, std::string> &opt)
{
    sockaddr_in address;
    if (!splitHostPort(opt.count("--listen") ? opt.at("--listen") : "", &address) || !opt.count("--keys") ||
        !opt.count("--peer") || !opt.count("--receive-dir"))
        return fail("serve needs --listen HOST:PORT --receive-dir DIR --keys DIR --peer CERT");
    const Ctx ctx = context(true, opt.at("--keys"), opt.at("--peer"));
    if (!ctx)
        return fail("TLS context");
    const Fd listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const int on = 1;
    ::setsockopt(listener.fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    socklen_t length = sizeof(address);
    if (listener.fd < 0 ||
        ::bind(listener.fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 ||
        ::listen(listener.fd, 8) != 0 ||
        ::getsockname(listener.fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return fail("cannot listen");
    std::printf("{\"event\":\"listening\",\"port\":%d}\n", ntohs(address.sin_port));
    std::fflush(stdout);
    const std::unique_ptr<char[]> buffer(new char[bufferSize]);
    for (;;) {
        const Fd connection(::accept4(listener.fd, nullptr, nullptr, SOCK_CLOEXEC));
        if (connection.fd < 0) {
            if (errno == EINTR)
                continue;
            return fail("accept");
        }
        noDelay(connection.fd);
        Ssl ssl(SSL_new(ctx.get()));
        SSL_set_fd(ssl.get(), connection.fd);
        if (SSL_accept(ssl.get()) != 1 || !receiveFiles(ssl.get(), opt.at("--receive-dir"), buffer.get()))
            fail("receiving");
        else
            SSL_shutdown(ssl.get());
    }
}

std::vector<std::string> filesOf(const std::map<std::string, std::string> &opt)
{
    std::vector<std::string> files;
    if (opt.count("--file")) {
        files.push_back(opt.at("--file"));
    } else if (opt.count("--files")) {
        const std::string dir = opt.at("--files");
        if (DIR *d = ::opendir(dir.c_str())) {
            while (const dirent *entry = ::readdir(d)) {
                if (entry->d_name[0] != '.')
                    files.push_back(dir + "/" + entry->d_name);
            }
            ::closedir(d);
        }
        std::sort(files.begin(), files.end());
    }
    return files;
}

int send(const std::map<std::string, std::string> &opt)
{
    sockaddr_in address;
    const std::vector<std::string> files = filesOf(opt);
    if (!splitHostPort(opt.count("--connect") ? opt.at("--connect") : "", &address) || !opt.count("--keys") ||
        !opt.count("--peer") || files.empty())
        return fail("send needs --connect HOST:PORT --keys DIR --peer CERT and --file PATH or --files DIR");
    const Ctx ctx = context(false, opt.at("--keys"), opt.at("--peer"));
    if (!ctx)
        return fail("TLS context");
    const std::unique_ptr<char[]> buffer(new char[bufferSize]);
    // From the connect on, as the transport's own figure counts its connection and handshake.
    const auto start = std::chrono::steady_clock::now();
    const Fd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.fd < 0 || ::connect(socket.fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0)
        return fail("cannot connect");
    noDelay(socket.fd);
    Ssl ssl(SSL_new(ctx.get()));
    // Reads straight from the socket; writes through a buffer a little larger than a slice, emptied
    // after each slice (the handshake empties it itself).
    BIO *socketBio = BIO_new_socket(socket.fd, BIO_NOCLOSE);
    BIO *writeBuffer = BIO_new(BIO_f_buffer());
    if (!socketBio || !writeBuffer || BIO_set_write_buffer_size(writeBuffer, sliceSize + 64 * 1024) != 1) {
        BIO_free(socketBio);
        BIO_free(writeBuffer);
        return fail("socket buffer");
    }
    BIO_push(writeBuffer, socketBio);
    BIO_up_ref(socketBio);
    SSL_set_bio(ssl.get(), socketBio, writeBuffer);
    if (SSL_connect(ssl.get()) != 1)
        return fail("handshake");
    const auto sendAll = [&ssl](const char *data, size_t size) {
        for (size_t at = 0; at < size; at += sliceSize) {
            const size_t length = std::min(sliceSize, size - at);
            if (!sslWriteAll(ssl.get(), data + at, length) || BIO_flush(SSL_get_wbio(ssl.get())) != 1)
                return false;
        }
        return true;
    };
    int64_t bytes = 0;
    for (const std::string &path : files) {
        const Fd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        struct stat st;
        if (file.fd < 0 || ::fstat(file.fd, &st) != 0)
            return fail("cannot open " + path);
        const std::string name = path.substr(path.rfind('/') + 1);
        int64_t left = st.st_size;
        // The header goes out with the file's first bytes, as the plain copy sends it.
        char *out = buffer.get();
        const uint32_t nameLength = static_cast<uint32_t>(name.size());
        std::memcpy(out, &nameLength, 4);
        std::memcpy(out + 4, name.data(), name.size());
        std::memcpy(out + 4 + name.size(), &left, 8);
        size_t filled = 12 + name.size();
        for (;;) {
            const ssize_t n = ::read(file.fd, out + filled,
                                     static_cast<size_t>(std::min<int64_t>(left, bufferSize - filled)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || (n == 0 && left > 0))
                return fail("cannot read " + path);
            filled += static_cast<size_t>(n);
            left -= n;
            bytes += n;
            if (filled > 0 && !sendAll(out, filled))
                return fail("sending");
            filled = 0;
            if (left == 0)
                break;
        }
    }
    const char end[4] = {};
    if (!sendAll(end, sizeof(end)))
        return fail("sending");
    std::string reply;
    char c;
    while (SSL_read(ssl.get(), &c, 1) == 1 && c != '\n')
        reply += c;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (reply != std::to_string(bytes))
        return fail("the receiver counted " + reply + " bytes");
    std::printf("{\"event\":\"reply\",\"bytes\":%lld,\"files\":%zu,\"ms\":%.1f,\"mbps\":%.1f,"
                "\"filesPerSecond\":%.1f,\"protocol\":\"%s\",\"cipher\":\"%s\"}\n",
                static_cast<long long>(bytes), files.size(), seconds * 1000.0,
                seconds > 0 ? static_cast<double>(bytes) / 1e6 / seconds : 0.0,
                seconds > 0 ? static_cast<double>(files.size()) / seconds : 0.0, SSL_get_version(ssl.get()),
                SSL_get_cipher_name(ssl.get()));
    std::fflush(stdout);
    SSL_shutdown(ssl.get());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    const auto opt = options(argc, argv, 2);
    if (command == "keys" && opt.count("--dir"))
        return makeKeys(opt.at("--dir"));
    if (command == "serve")
        return serve(opt);
    if (command == "send")
        return send(opt);
    std::fprintf(stderr, "usage: orvane-tlscopy keys|serve|send ...\n");
    return 2;
}
