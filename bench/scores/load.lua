-- 20 % score posts from seeded players, 80 % list reads (country, race and world lists).
local players = tonumber(os.getenv("SCORES_PLAYERS") or "100000")
local countries = {"FR", "DE", "US", "GB", "JP", "VN", "BR", "IN", "ES", "IT",
                   "RU", "CN", "KR", "MX", "CA", "AU", "NL", "SE", "PL", "TR"}
local form = { ["Content-Type"] = "application/x-www-form-urlencoded" }

function setup(thread)
  thread:set("seed", math.random(1, 1000000))
end

function init(args)
  math.randomseed(seed)
end

function request()
  local roll = math.random(100)
  if roll <= 20 then
    local n = math.random(0, players - 1)
    local body = "table=useKorlap&idUser=player-" .. n .. "&name=Player" .. n ..
      "&avatar=Null&score=" .. math.random(0, 120000) .. "&country=" .. countries[n % 20 + 1] ..
      "&win=" .. math.random(0, 1) .. "&lose=0&fail=0"
    return wrk.format("POST", "/PostScoreZQ.php", form, body)
  elseif roll <= 70 then
    local body = "table=useKorlap&limit=30&country=" .. countries[math.random(#countries)]
    return wrk.format("POST", "/GetScoreCountryZQ.php", form, body)
  elseif roll <= 85 then
    return wrk.format("POST", "/GetDataMultiplayerZQ.php", form, "table=useKorlap&limit=30")
  else
    return wrk.format("POST", "/GetScoreZQ.php", form, "table=useKorlap&limit=30")
  end
end

function done(summary, latency, requests)
  local failed = summary.errors.status + summary.errors.connect + summary.errors.read +
    summary.errors.write + summary.errors.timeout
  io.write(string.format("result requests_per_s=%.0f p50_ms=%.3f p99_ms=%.3f requests=%d errors=%d\n",
    summary.requests / (summary.duration / 1e6), latency:percentile(50) / 1000,
    latency:percentile(99) / 1000, summary.requests, failed))
end
