/*
 * Serves HTTP requests one at a time on the thread that calls `Answer`. The constructor already
 * listens, so a client can connect and send before that call; the system queues it until `Answer`
 * accepts it, reads the request, replies and hangs up.
 */
#pragma once

#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

/// An HTTP server on a free loopback port. It leaves a request waiting until it is told to answer.
class LoopbackServer {
 public:
  LoopbackServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port in `address` is 0, which lets the system pick a free one; `getsockname` then reads
    // back which.
    if (bind(listener, generic, size) != 0 || listen(listener, 4) != 0 ||
        getsockname(listener, generic, &size) != 0) {
      throw std::runtime_error("No loopback port could be opened");
    }
    port = ntohs(address.sin_port);
    // Bounds the wait in `accept` too: after 20 s without a client it fails, and `Answer` returns
    // an empty string.
    const timeval patience{.tv_sec = 20};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~LoopbackServer() { close(listener); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  /// Waits for the next request, answers it, and returns it as it came. Empty if none comes.
  std::string Answer(int status, const std::string& body) const {
    const int connection = accept(listener, nullptr, nullptr);
    if (connection < 0) return "";
    std::string request;
    // Ends as well when the client closes or reading fails, so the request may come back cut
    // short.
    for (char byte = 0; !IsWhole(request) && recv(connection, &byte, 1, 0) == 1;) request += byte;

    // No length is given, so closing the connection is what ends the body.
    const std::string reply = "HTTP/1.1 " + std::to_string(status) + " \r\nConnection: close\r\n\r\n" + body;
    // Without MSG_NOSIGNAL, a client that has already gone could end the process by SIGPIPE.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(connection);
    return request;
  }

 private:
  static bool IsWhole(const std::string& request) {
    const size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const std::string label = "Content-Length: ";
    const size_t length = request.find(label);
    // Without the label `length` is npos, which is past `headEnd`, so the head alone is whole.
    // With the head ending at 60 and a length of 5, it takes 60 + 4 + 5 = 69 bytes.
    return length > headEnd ||
           request.size() >= headEnd + 4 + std::stoul(request.substr(length + label.size()));
  }

  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
};

}  // namespace Testing
