#pragma once

/// Marks what the platform library exports.
#define KORT_API __attribute__((visibility("default")))
