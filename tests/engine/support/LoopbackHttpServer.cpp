/*
 * Accepts loopback connections on one thread and hands each to a worker thread, which reads one
 * request, sends the answer chosen by its path and closes the socket. The waits for input poll in
 * short slices and watch a shared stop flag, so the destructor can end them and join the threads.
 * The answers include stalled, oversized and redirected ones, which let a test provoke client
 * limits without a real network.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

namespace testsupport {
namespace {

// The character is taken as unsigned because tolower is undefined for negative values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Gives an empty string when the header is absent. The search starts with a line break, so the
// name matches only at the start of a line, never inside a value; this also skips the request
// line.
std::string HeaderValue(const std::string& head, const std::string& name) {
    const std::string lower = Lower(head);
    const size_t at = lower.find("\r\n" + Lower(name) + ":");
    if (at == std::string::npos) return {};
    // The 3 covers the leading CR and LF and the colon.
    size_t start = at + name.size() + 3;
    size_t end = head.find("\r\n", start);
    std::string value = head.substr(start, end - start);
    value.erase(0, value.find_first_not_of(' '));
    return value;
}

// The extra text goes in front of the blank line, so each header in it must bring its own line
// break.
std::string Reply(int status, const std::string& reason, const std::string& body, const std::string& extra = {}) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nContent-Type: text/plain\r\nConnection: close\r\n" + extra + "\r\n" + body;
}

sockaddr_in Loopback(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

// Port 0 lets the system pick a free port, and getsockname then reads back which one it was. The
// caller owns the descriptor.
int BoundSocket(int* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in addr = Loopback(0);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) throw std::runtime_error("bind");
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listenFd_ = BoundSocket(&port_);
    if (::listen(listenFd_, 16) != 0) throw std::runtime_error("listen");
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

// The order matters: once the acceptor has been joined, nobody adds workers or uses the listening
// socket, so the socket can be closed and the list walked to its end.
LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    acceptor_.join();
    ::close(listenFd_);
    std::lock_guard lock(mutex_);
    for (auto& worker : workers_) worker.join();
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// Binding finds a port that is free at that moment; it was never put into listening, and closing
// the socket gives it back.
int LoopbackHttpServer::ClosedPort() {
    int port = 0;
    int fd = BoundSocket(&port);
    ::close(fd);
    return port;
}

// Each poll lasts at most 20 ms, so a stop is noticed soon. False means the server is stopping,
// not that the peer has gone; a closed peer counts as readable and shows up in recv.
bool LoopbackHttpServer::WaitReadable(int fd) const {
    while (!stop_) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) > 0) return true;
    }
    return false;
}

// send may take only part of the data, so the rest is offered again. MSG_NOSIGNAL turns a vanished
// client into a false result instead of a SIGPIPE that would end the test program.
bool LoopbackHttpServer::SendAll(int fd, std::string_view data) const {
    while (!data.empty()) {
        ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void LoopbackHttpServer::AcceptLoop() {
    while (WaitReadable(listenFd_)) {
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        ++connections_;
        std::lock_guard lock(mutex_);
        // The descriptor is captured by value, as the local changes with the next connection.
        // Closing it here covers each early return in Serve.
        workers_.emplace_back([this, fd] {
            Serve(fd);
            ::close(fd);
        });
    }
}

void LoopbackHttpServer::Serve(int fd) {
    std::string request;
    char buf[4096];
    size_t headEnd;
    // The head may arrive in several pieces, so the whole text is searched again after each one.
    while ((headEnd = request.find("\r\n\r\n")) == std::string::npos) {
        if (!WaitReadable(fd)) return;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        request.append(buf, static_cast<size_t>(n));
    }
    // Keeps the last header's line break, so HeaderValue finds an end for that one too. Whatever
    // came after the blank line is already the start of the body.
    const std::string head = request.substr(0, headEnd + 2);
    std::string body = request.substr(headEnd + 4);
    // Without the header atol sees an empty string and gives 0, so the body loop is skipped.
    const size_t length = static_cast<size_t>(std::atol(HeaderValue(head, "Content-Length").c_str()));
    while (body.size() < length) {
        if (!WaitReadable(fd)) return;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        body.append(buf, static_cast<size_t>(n));
    }
    const size_t sp1 = head.find(' ');
    const size_t sp2 = head.find(' ', sp1 + 1);
    const std::string method = head.substr(0, sp1);
    const std::string path = head.substr(sp1 + 1, sp2 - sp1 - 1);
    const std::string big(64 * 1024, 'x');

    if (path == "/text") {
        SendAll(fd, Reply(200, "OK", "hello from loopback"));
    } else if (path == "/not-found") {
        SendAll(fd, Reply(404, "Not Found", "missing"));
    } else if (path == "/server-error") {
        SendAll(fd, Reply(500, "Internal Server Error", "boom"));
    } else if (path == "/never") {
        // Anything more the client sends is read and dropped; the wait ends when it hangs up or
        // the server stops.
        while (WaitReadable(fd)) {
            if (::recv(fd, buf, sizeof buf, 0) <= 0) return;  // the client gave up
        }
    } else if (path == "/huge") {
        // With no length given, the closing of the connection marks the end of the body.
        SendAll(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") && SendAll(fd, big);
    } else if (path == "/huge-declared") {
        SendAll(fd, Reply(200, "OK", big));
    } else if (path == "/slow") {
        if (!SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n")) return;
        // All 100 bytes would take about ten seconds; the flag check cuts that short when the
        // server stops.
        for (int i = 0; i < 100 && !stop_; ++i) {
            if (!SendAll(fd, "s")) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    } else if (path == "/redirect") {
        SendAll(fd, Reply(302, "Found", "", "Location: /text\r\n"));
    } else if (path == "/redirect-file") {
        SendAll(fd, Reply(302, "Found", "", "Location: file:///etc/hostname\r\n"));
    } else if (path == "/echo") {
        SendAll(fd, Reply(200, "OK",
                          method + "\n" + HeaderValue(head, "Content-Type") + "\n" + HeaderValue(head, "X-Test") +
                              "\n" + body));
    } else {
        SendAll(fd, Reply(404, "Not Found", "no route"));
    }
}

}  // namespace testsupport
