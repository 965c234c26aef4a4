#pragma once
// std::function by itself, for headers that store callbacks. libstdc++'s
// <functional> also brings the searchers and the algorithms behind them, about
// 14k preprocessed lines in every unit that includes an event or a routine;
// std::function has a header of its own there. Elsewhere the standard header.
#if __has_include(<bits/std_function.h>)
#include <bits/std_function.h>
#else
#include <functional>
#endif
