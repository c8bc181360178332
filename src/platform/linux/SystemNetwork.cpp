/*
 * Goes through the system's list of interface addresses until IsConnected() accepts one; nothing
 * is sent, so a yes does not prove that a server answers.
 */
#include "platform/linux/SystemNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace zib {
namespace {

bool IsConnected(const ifaddrs& entry) {
  constexpr unsigned working = IFF_UP | IFF_RUNNING;
  // One comparison asks for both working flags and no loopback flag. An entry may carry a null
  // address.
  if ((entry.ifa_flags & (working | IFF_LOOPBACK)) != working || !entry.ifa_addr) return false;
  if (entry.ifa_addr->sa_family == AF_INET) return true;
  // Every interface gives itself a link-local address, whether or not a network answers.
  return entry.ifa_addr->sa_family == AF_INET6 &&
         !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr)->sin6_addr);
}

}  // namespace

bool SystemNetwork::IsReachable() const {
  ifaddrs* entries = nullptr;
  if (getifaddrs(&entries) != 0) return false;
  bool reachable = false;
  for (const ifaddrs* entry = entries; entry && !reachable; entry = entry->ifa_next) {
    reachable = IsConnected(*entry);
  }
  // The loop leaves the head in entries, so the whole list is freed even after an early stop.
  freeifaddrs(entries);
  return reachable;
}

}  // namespace zib
