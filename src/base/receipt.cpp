/*
 * Makes a receipt from a hash of both ids, and checks one by making it again and comparing.
 */
#include "base/receipt.h"

#include <fmt/format.h>

#include "base/cipher.h"

namespace plumtail {

std::string MakeReceipt(std::string_view order_id, std::string_view product_id) {
  return "stand-in-" + EncodeHex(Md5(fmt::format("{}\n{}", order_id, product_id)));
}

bool IsReceiptFor(std::string_view receipt, std::string_view order_id,
                  std::string_view product_id) {
  // Empty ids must be refused here, since MakeReceipt accepts them.
  return !order_id.empty() && !product_id.empty() && receipt == MakeReceipt(order_id, product_id);
}

}  // namespace plumtail
