// The program's outside services (sound, message boxes, the URL opener, the
// beep, the route of handler errors, the print system) behind one mechanism.
//
// A service is an interface. The library that offers it defines its default
// implementation, DefaultService<Interface>(), declared beside the
// interface. Whoever needs another implementation for a while (a test, or
// the application object for its error box) installs it with a
// ServiceOverride; overrides nest, the innermost wins, and its end brings
// back the one before. CurrentService<Interface>() gives the one in force.
//
// Services are installed and used on the GUI thread.
#pragma once

#include <memory>
#include <utility>

namespace platform {

// The default implementation of a service, defined by the library that
// offers the service (each interface's header declares its specialisation).
template <class Interface>
std::shared_ptr<Interface> DefaultService();

template <class Interface>
class ServiceOverride;

namespace detail {
template <class Interface>
std::shared_ptr<Interface>& InstalledService()
{
    static std::shared_ptr<Interface> installed;
    return installed;
}
} // namespace detail

// The implementation in force: the innermost override, else the default.
template <class Interface>
std::shared_ptr<Interface> CurrentService()
{
    if (const std::shared_ptr<Interface>& installed = detail::InstalledService<Interface>())
        return installed;
    return DefaultService<Interface>();
}

// Puts `replacement` in force for the override's lifetime.
template <class Interface>
class [[nodiscard]] ServiceOverride {
public:
    explicit ServiceOverride(std::shared_ptr<Interface> replacement)
        : previous_(std::exchange(detail::InstalledService<Interface>(), std::move(replacement)))
    {}
    ~ServiceOverride() { detail::InstalledService<Interface>() = std::move(previous_); }
    ServiceOverride(const ServiceOverride&) = delete;
    ServiceOverride& operator=(const ServiceOverride&) = delete;

private:
    std::shared_ptr<Interface> previous_;
};

} // namespace platform
