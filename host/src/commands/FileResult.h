// Results of the host's file operations: a value, or the operating system's error text.
#pragma once

#include <QString>
#include <variant>

namespace quillory {

struct FileError {
    QString message;
};

template <typename T>
using FileResult = std::variant<T, FileError>;

struct Done {};

}  // namespace quillory
