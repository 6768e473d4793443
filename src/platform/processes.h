#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tindlow {

struct ProcessInfo {
    std::uint32_t id = 0;
    std::wstring moduleBaseName;
};

class Processes {
  public:
    virtual ~Processes() = default;
    // The processes whose first module's base name could be read, in system order.
    virtual std::vector<ProcessInfo> list() const = 0;
    // Hands this process's right to take the foreground on to every other process, until the
    // user's next input. The system grants it only while this process may take the foreground
    // itself (it holds it, or the user's last input came to it).
    virtual void letOthersTakeForeground() = 0;
};

}  // namespace tindlow
