# The game's command line, checked before anything is installed or started. Read by ./play and by the launcher.

# check_options COMMAND USAGE_FILE [OPTION...]: returns when the game may start with these options; otherwise prints
# the help, or says what is wrong, and ends the run.
check_options() {
    local command=$1 usage=$2 help=false option value
    shift 2
    while (($# > 0)); do
        option=$1
        shift
        case $option in
            --lang | --size | --save)
                (($# > 0)) || refuse_options "$command" "$option needs a value"
                value=$1
                shift
                ;;&
            --lang)
                case $value in
                    en | zh | ru | es | pt | de | fr | ja | ko) ;;
                    *) refuse_options "$command" "--lang takes en, zh, ru, es, pt, de, fr, ja or ko, not $value" ;;
                esac
                ;;
            --size)
                [[ $value =~ ^([0-9]{1,4})x([0-9]{1,4})$ ]] && is_side "${BASH_REMATCH[1]}" &&
                    is_side "${BASH_REMATCH[2]}" || refuse_options "$command" "--size takes WxH, each from 120 to 8192"
                ;;
            --save | --decline-purchases | --test-adverts | --verbose) ;;
            -h | --help) help=true ;;
            *) refuse_options "$command" "unknown option $option" ;;
        esac
    done
    if $help; then
        local first
        {
            read -r first
            echo "Usage: $command${first#Usage: tarvellumbry}"
            cat
        } <"$usage"
        exit 0
    fi
}

is_side() { ((10#$1 >= 120 && 10#$1 <= 8192)); }

refuse_options() {
    echo "${1##*/}: $2; try $1 --help" >&2
    exit 2
}
