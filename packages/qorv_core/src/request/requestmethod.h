#pragma once

namespace qorv {

/// The HTTP method of a back-end request.
enum class RequestMethod { GET, POST, PUT, DELETE };

} // namespace qorv
