#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Qorvalynx::Infrastructure {

// A class that wants its constructor arguments from the container names their types:
//     using Dependencies = std::tuple<IDeveloperSettings, INotificationSettings>;
// and has a constructor taking std::shared_ptr of each, in that order. Other classes are built
// with their default constructor.
template <typename T>
concept HasDependencies = requires { typename T::Dependencies; };

// Fails a request for a type the container cannot build (an interface never registered).
class ResolutionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The service locator: the application's one dependency-injection container.
// - RegisterSingleton: one instance for the process, built on the first request (and only
//   once when several threads ask first at the same moment), or an existing instance.
// - RegisterPerRequest: a new instance for every request.
// - Resolve of a class that is not registered builds a new one on every request (page and tab
//   view models); of an interface that is not registered fails with ResolutionError.
// The first use of any member registers the foundation's services (RegisterServices); the
// layers above register theirs at start-up. A later registration of a type replaces the
// earlier one.
class IoC
{
public:
    IoC() = delete;

    template <typename TService, typename TImplementation = TService>
    static void RegisterSingleton()
    {
        static_assert(std::is_base_of_v<TService, TImplementation> || std::is_same_v<TService, TImplementation>);
        Register<TService>(true, [] { return std::static_pointer_cast<TService>(Construct<TImplementation>()); });
    }

    // An existing instance: that very instance is returned.
    template <typename TService>
    static void RegisterSingleton(std::shared_ptr<TService> instance)
    {
        Register<TService>(true, [instance] { return instance; });
    }

    // A singleton built by a factory of the caller's.
    template <typename TService>
    static void RegisterSingleton(std::function<std::shared_ptr<TService>()> factory)
    {
        Register<TService>(true, std::move(factory));
    }

    template <typename TService, typename TImplementation = TService>
    static void RegisterPerRequest()
    {
        static_assert(std::is_base_of_v<TService, TImplementation> || std::is_same_v<TService, TImplementation>);
        Register<TService>(false, [] { return std::static_pointer_cast<TService>(Construct<TImplementation>()); });
    }

    template <typename TService>
    static void RegisterPerRequest(std::function<std::shared_ptr<TService>()> factory)
    {
        Register<TService>(false, std::move(factory));
    }

    template <typename T>
    static std::shared_ptr<T> Resolve()
    {
        if (auto entry = Find(typeid(T)))
            return std::static_pointer_cast<T>(entry->Get());
        if constexpr (std::is_abstract_v<T> || !(HasDependencies<T> || std::is_default_constructible_v<T>)) {
            throw ResolutionError(std::string("No registration for ") + typeid(T).name());
        } else {
            return Construct<T>();
        }
    }

    template <typename T>
    static bool IsRegistered()
    {
        return Find(typeid(T)) != nullptr;
    }

    // Registers the services of the foundation. Runs once, on the first use of the locator.
    static void RegisterServices();

    // Drops every registration and registers the foundation's services again (tests).
    static void Reset();

private:
    struct Entry
    {
        bool singleton = true;
        std::function<std::shared_ptr<void>()> factory;
        std::once_flag once;
        std::shared_ptr<void> instance;

        std::shared_ptr<void> Get()
        {
            if (!singleton)
                return factory();
            std::call_once(once, [this] { instance = factory(); });
            return instance;
        }
    };

    template <typename TService, typename Factory>
    static void Register(bool singleton, Factory factory)
    {
        auto entry = std::make_shared<Entry>();
        entry->singleton = singleton;
        entry->factory = [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); };
        Store(typeid(TService), std::move(entry));
    }

    template <typename T, typename... Dependencies>
    static std::shared_ptr<T> ConstructWith(std::tuple<Dependencies...>*)
    {
        return std::make_shared<T>(Resolve<Dependencies>()...);
    }

    template <typename T>
    static std::shared_ptr<T> Construct()
    {
        if constexpr (HasDependencies<T>)
            return ConstructWith<T>(static_cast<typename T::Dependencies*>(nullptr));
        else
            return std::make_shared<T>();
    }

    static std::shared_ptr<Entry> Find(std::type_index type);
    static void Store(std::type_index type, std::shared_ptr<Entry> entry);
};

} // namespace Qorvalynx::Infrastructure
