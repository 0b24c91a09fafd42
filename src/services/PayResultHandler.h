#pragma once

#include <map>
#include <string>
#include <vector>

/// Any value but success is a failure. Unsaved: the store has sold it, but the game could not save it, so it has not
/// taken it; the host hands it over again later.
enum PayResult : int { PAY_RESULT_SUCCESS = 0, PAY_RESULT_FAIL = 1, PAY_RESULT_UNSAVED = 2 };
enum ProductRequestResult : int { PRODUCT_REQUEST_SUCCESS = 0, PRODUCT_REQUEST_FAIL = 1 };

/// What the store says about a product.
using ProductInfo = std::map<std::string, std::string>;
inline constexpr char kProductIdKey[] = "productId";

/// Hears the store's answers, on the game thread.
class PayResultHandler {
public:
    virtual void onPayResult(PayResult code, const std::string& message, ProductInfo productInfo) = 0;
    virtual void onRequestProductsResult(ProductRequestResult result, std::vector<ProductInfo> products) = 0;

protected:
    ~PayResultHandler() = default;
};
