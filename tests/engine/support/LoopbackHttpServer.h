#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (a free port) with canned answers,
// one thread per connection, stopped and joined by the destructor.
//   /text           200 "hello from loopback"
//   /not-found      404        /server-error   500
//   /never          reads the request and never answers
//   /huge           64 KiB body without a length (connection closes)
//   /huge-declared  64 KiB body with Content-Length
//   /slow           headers, then one byte every 100 ms
//   /redirect       302 to /text;  /redirect-file  302 to file:///etc/hostname
//   /echo           200, body: method, Content-Type, X-Test header, then the request body
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return port_; }
    std::string Url(std::string_view path) const;
    int Connections() const { return connections_; }

    // A loopback port on which nothing listens.
    static int ClosedPort();

private:
    void AcceptLoop();
    void Serve(int fd);
    bool WaitReadable(int fd) const;
    bool SendAll(int fd, std::string_view data) const;

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> workers_;
};

}  // namespace testsupport
