#pragma once

/// Marks what the add-in exports.
#define VY_API __attribute__((visibility("default")))
