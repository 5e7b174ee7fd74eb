# Sourced with dir set to the Windows build folder: the environment the Windows programs run in
# under Wine.
# Wine takes the ANSI code page from the C library's locale: zh_CN.UTF-8 gives 936. Where the
# system has not generated that locale, the build folder gets its own.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN.utf-\{0,1\}8'; then
    scripts/bootstrap.sh locales
    if [ ! -d "$dir/locale/zh_CN.UTF-8" ]; then
        mkdir -p "$dir/locale"
        localedef -i zh_CN -f UTF-8 "$dir/locale/zh_CN.UTF-8"
    fi
    export LOCPATH="$dir/locale"
fi
# A prefix of the build's own, without the prompts for Mono and Gecko; the time zone China's (a
# TZ that Wine and the runtime read alike).
export WINEPREFIX="$dir/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=zh_CN.UTF-8 \
    TZ=CST-8
