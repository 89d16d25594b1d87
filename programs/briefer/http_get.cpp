#include "briefer/http_get.h"

#include <curl/curl.h>

#include <memory>

namespace briefer {

namespace {

struct Transfer {
  std::string body;
  std::size_t maxBody = 0;
  bool tooLarge = false;
  const GiveUp* giveUp = nullptr;
  bool givenUp = false;
};

std::size_t takeBytes(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (transfer.body.size() + bytes > transfer.maxBody) {
    transfer.tooLarge = true;
    return 0;  // stops the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// How often the waiting request asks whether to give up.
constexpr int kAskEveryMs = 100;

// Runs the transfer, asking giveUp between waits of at most kAskEveryMs, so that a request
// still resolving the name or waiting for the first byte is given up at once too.
CURLcode perform(CURL* easy, Transfer& transfer) {
  CURLM* multi = curl_multi_init();
  if (!multi) return CURLE_OUT_OF_MEMORY;
  curl_multi_add_handle(multi, easy);
  CURLcode result = CURLE_OK;
  for (;;) {
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (running == 0) {
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE) result = message->data.result;
      break;
    }
    if (transfer.giveUp && *transfer.giveUp && (*transfer.giveUp)()) {
      transfer.givenUp = true;
      result = CURLE_ABORTED_BY_CALLBACK;
      break;
    }
    curl_multi_poll(multi, nullptr, 0, kAskEveryMs, nullptr);
  }
  curl_multi_remove_handle(multi, easy);
  curl_multi_cleanup(multi);
  return result;
}

HttpReply::Outcome outcomeOf(CURLcode code, const Transfer& transfer) {
  if (transfer.givenUp) return HttpReply::Outcome::givenUp;
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return HttpReply::Outcome::tooLarge;
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return HttpReply::Outcome::unreachable;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpReply::Outcome::timedOut;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
      return HttpReply::Outcome::brokenOff;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      return HttpReply::Outcome::certificate;
    default:
      return HttpReply::Outcome::failed;
  }
}

struct CurlCloser {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

HttpReply httpGet(const std::string& url, const HttpLimits& limits, const GiveUp& giveUp) {
  static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  HttpReply reply;
  const std::unique_ptr<CURL, CurlCloser> curl(started ? curl_easy_init() : nullptr);
  if (!curl) {
    reply.error = "libcurl could not start";
    return reply;
  }
  Transfer transfer;
  transfer.maxBody = limits.maxBody;
  transfer.giveUp = &giveUp;
  char error[CURL_ERROR_SIZE] = "";
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // Only the web: no file:, no other scheme, whatever the setting or a redirect names; a
  // redirect may not leave HTTPS.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, limits.totalSeconds);
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBody));
  curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
  // The service asks its users to name themselves.
  curl_easy_setopt(c, CURLOPT_USERAGENT, "navsuite-briefer/" NAVSUITE_VERSION);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, takeBytes);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);

  const CURLcode code = perform(c, transfer);
  if (code == CURLE_OK) {
    reply.outcome = HttpReply::Outcome::answered;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(transfer.body);
    return reply;
  }
  reply.outcome = outcomeOf(code, transfer);
  reply.error = error[0] != '\0' ? error : curl_easy_strerror(code);
  return reply;
}

}  // namespace briefer
