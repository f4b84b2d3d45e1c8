#pragma once

#include <string>
#include <string_view>

// The receipts of the stand-in store, which the local server checks. A receipt ties an order to its
// product. No real money moves, so it holds no secret and proves no payment.
namespace plumtail {

// Plain letters, digits and '-', so that it fits in JSON and in comma-separated messages.
std::string MakeReceipt(std::string_view order_id, std::string_view product_id);

bool IsReceiptFor(std::string_view receipt, std::string_view order_id, std::string_view product_id);

}  // namespace plumtail
