#include "base/log.h"
#include "device/publisher_stand_ins.h"
#include "device/served_class.h"

namespace plumtail {

// Each line picks its arguments: the others are keys, account ids, receipts and signatures.
void InstallTrackerStandIns(Bridge& bridge) {
  using Arguments = const Bridge::Arguments&;

  const ServedClass analytics(bridge, "plumtail.Analytics");
  analytics.Serve("reportExceptions", [] {});
  analytics.Serve("registerAnonymous", [] {});
  analytics.Serve("start", [](Arguments given) {
    LogInfo("Analytics: started on the channel \"{}\"", given.at(1).Text());
  });
  analytics.Serve("event", [](Arguments given) { LogInfo("Analytics: {}", given.at(0).Text()); });
  analytics.Serve("customEvent", [](Arguments given) {
    LogInfo("Analytics: {} {} {}", given.at(0).Text(), given.at(1).Text(), given.at(2).Text());
  });
  for (const char* method : {"placeOrder", "payOrder"}) {
    analytics.Serve(method, [method](Arguments given) {
      LogInfo("Analytics: {} {} for {} hundredths of {}", method, given.at(4).Text(),
              given.at(2).Number(), given.at(3).Text());
    });
  }

  const ServedClass attribution(bridge, "plumtail.Attribution");
  attribution.Serve("connect", [] { LogInfo("Attribution: connect"); });
  attribution.Serve("event",
                    [](Arguments given) { LogInfo("Attribution: {}", given.at(1).Text()); });
  attribution.Serve("transaction", [](Arguments given) {
    LogInfo("Attribution: bought {} for {} {}", given.at(1).Text(), given.at(4).Text(),
            given.at(2).Text());
  });
}

}  // namespace plumtail
